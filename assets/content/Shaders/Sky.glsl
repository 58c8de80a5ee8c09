// The engine draws this on a box around the camera, behind everything opaque. STARS adds the night's stars.
#pragma queue 2500
#pragma cull none
#pragma depthWrite off
#pragma color _ZenithColor 0.25 0.5 0.85 1
#pragma color _HorizonColor 0.75 0.84 0.92 1
#pragma color _GroundColor 0.6 0.68 0.75 1
#pragma color _SunColor 1 0.95 0.8 1
#pragma color _CloudColor 1 1 1 1
#pragma float _CloudCover 0.4
#pragma float _Stars 0
#include "Common.glsl"
#include "Noise.glsl"

VARYING vec3 vDirection;

#ifdef VERTEX
void main() {
    vDirection = aPosition;
    gl_Position = (uViewProjection * vec4(aPosition, 0.0)).xyww;
}
#else
vec3 Gradient(float height) {
    float up = 1.0 - max(height, 0.0);
    vec3 sky = mix(_ZenithColor.rgb, _HorizonColor.rgb, up * up * up * up);
    return mix(sky, _GroundColor.rgb, clamp(-height * 8.0, 0.0, 1.0));
}

vec3 Sun(vec3 direction) {
    float away = 1.0 - dot(direction, uSunDirection);
    float disc = 1.0 - smoothstep(0.00035, 0.00045, away);
    return _SunColor.rgb * _SunColor.a * (disc + 0.4 / (1.0 + away * 60.0));
}

#ifdef STARS
float Stars(vec3 direction) {
    vec2 point = direction.xz / (1.0 + direction.y) * 110.0;
    vec2 cell = floor(point);
    float luck = Hash(cell);
    vec2 centre = 0.25 + 0.5 * fract(luck * vec2(371.0, 853.0));
    return step(0.95, luck) * (1.0 - smoothstep(0.02, 0.14, distance(point - cell, centre))) * fract(luck * 97.0);
}
#endif

vec3 UnderClouds(vec3 sky, vec3 direction) {
    vec2 point = direction.xz / (direction.y + 0.18) * 1.9 + uTime * 0.006;
    float density = Noise(point) * 0.58 + Noise(point * 2.7 + 9.0) * 0.29 + Noise(point * 7.1) * 0.13;
    float thickness = density - (0.82 - 0.62 * _CloudCover);
    vec3 cloud = mix(_CloudColor.rgb, mix(_CloudColor.rgb, sky, 0.35) * 0.88, smoothstep(0.06, 0.3, thickness));
    return mix(sky, cloud, smoothstep(0.0, 0.09, thickness) * smoothstep(0.0, 0.22, direction.y) * _CloudColor.a);
}

void main() {
    vec3 direction = normalize(vDirection);
    vec3 color = Gradient(direction.y) + Sun(direction);
#ifdef STARS
    if (_Stars > 0.0) color += Stars(direction) * _Stars * smoothstep(0.03, 0.3, direction.y);
#endif
#if MAX_LOD > 100
    color = UnderClouds(color, vec3(direction.x, max(direction.y, 0.0), direction.z));
#endif
    oColor = vec4(color, 1.0);
}
#endif
