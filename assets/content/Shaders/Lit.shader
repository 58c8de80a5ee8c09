// Scenery. It fills the screen, so all that can be is worked out for each vertex.
#pragma color _Color 1 1 1 1
#pragma texture _MainTex
#include "Common.glsl"

VARYING vec4 vIndirectFog;
VARYING vec3 vSun;
VARYING vec3 vShadowPoint;
VARYING vec2 vUv;
VARYING vec2 vLightMapUv;

#ifdef VERTEX
void main() {
    vec3 position, normal;
    Place(position, normal);

    vec3 mirrored = reflect(normalize(position - uCameraPosition), normal);
    vec3 albedo = mix(aColor.rgb * _Color.rgb, Surroundings(mirrored), (1.0 - aColor.a) * 0.4);
#if defined(LIGHT_MAP)
    vec4 light = vec4(2.0, 2.0, 2.0, 1.0);
#elif defined(VERTEX_LIGHT)
    vec4 light = vec4(aLight.rgb * 2.0, aLight.a);
#else
    vec4 light = vec4(Ambient(normal), 1.0);
#endif
    vIndirectFog = vec4(albedo * light.rgb, FogAmount());
    vSun = albedo * uSunColor * max(dot(normal, uSunDirection), 0.0) * light.a;
    vShadowPoint = SunShadowPoint(position, normal);
    vUv = Tiled(aUv, _MainTex_ST);
    vLightMapUv = Tiled(aLightMapUv, uLightMapScaleOffset);
}
#else
void main() {
    vec3 indirect = vIndirectFog.rgb;
    float sunlit = Sunlit(vShadowPoint);
#ifdef LIGHT_MAP
    vec4 baked = texture(uLightMap, vLightMapUv);
    indirect *= baked.rgb;
    sunlit *= smoothstep(0.35, 0.65, baked.a);
#endif
    vec3 color = indirect + vSun * sunlit;
#ifdef HAS_MainTex
    color *= texture(_MainTex, vUv).rgb;
#endif
    oColor = vec4(Fogged(color, vIndirectFog.a), 1.0);
}
#endif
