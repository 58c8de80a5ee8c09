// Light for each pixel, for the things that move and are seen close up.
#pragma color _Color 1 1 1 1
#pragma color _AddColor 0 0 0 0
#pragma texture _MainTex
#include "Common.glsl"

VARYING vec4 vPositionFog;
VARYING vec3 vNormal;
VARYING vec4 vColor;
VARYING vec3 vShadowPoint;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vec3 position;
    Place(position, vNormal);
    vPositionFog = vec4(position, FogAmount());
    vColor = aColor;
    vShadowPoint = SunShadowPoint(position, vNormal);
    vUv = Tiled(aUv, _MainTex_ST);
}
#else
vec4 Albedo() {
    vec4 albedo = vec4(vColor.rgb, 1.0) * _Color;
#ifdef HAS_MainTex
    albedo *= texture(_MainTex, vUv);
#endif
    return albedo;
}

float Glint(vec3 mirrored, vec3 toLight) {
    float along = max(dot(mirrored, toLight), 0.0);
    return along / (24.0 - 23.0 * along);
}

vec3 Shade(vec3 albedo, float gloss) {
    vec3 normal = normalize(vNormal);
    vec3 view = normalize(vPositionFog.xyz - uCameraPosition);
    vec3 mirrored = reflect(view, normal);
    vec3 sun = uSunColor * Sunlit(vShadowPoint);
    float edge = 1.0 - abs(dot(view, normal));
    edge *= edge * edge;

    vec3 light = Ambient(normal) + sun * max(dot(normal, uSunDirection), 0.0) +
                 uKeyColor * max(dot(normal, uKeyDirection), 0.0);
    vec3 shine = sun * Glint(mirrored, uSunDirection) + uKeyColor * Glint(mirrored, uKeyDirection) +
                 Surroundings(mirrored) * (0.12 + 0.35 * edge);
    vec3 rim = uAmbientSky * edge * 0.12;
    return Fogged(albedo * light + shine * gloss + rim + _AddColor.rgb * _AddColor.a, vPositionFog.w);
}
#endif
