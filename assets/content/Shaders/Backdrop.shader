// What lies beyond a city: no shadows, and windows from a texture whose green is lit at dusk and blue at night.
#pragma queue 2200
#pragma texture _Windows
#pragma float _Darkness 0
#include "Common.glsl"

VARYING vec4 vWallFog;
VARYING vec3 vGlass;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vec3 position, normal;
    Place(position, normal);
    vec3 light = Ambient(normal) + uSunColor * max(dot(normal, uSunDirection), 0.0);
    vWallFog = vec4(aColor.rgb * light, FogAmount());
    vGlass = mix(aColor.rgb, vec3(0.25, 0.33, 0.42), 0.8) * light;
    vUv = aUv;
}
#else
void main() {
    vec3 window = texture(_Windows, vUv).rgb;
    float lit = _Darkness > 0.75 ? window.b : window.g * step(0.25, _Darkness);
    vec3 color = Fogged(mix(vWallFog.rgb, vGlass, window.r), vWallFog.a);
    oColor = vec4(mix(color, vec3(1.0, 0.83, 0.52), lit * (1.0 - 0.8 * clamp(vWallFog.a, 0.0, 1.0))), 1.0);
}
#endif
