// A baked city: as Lit, with a fine relief projected over each face, and with windows and lamps that shine.
// aUv.x is the number of the relief. Baked light with alpha 0 is the colour that the vertex shines in.
#pragma texture _Patterns
#pragma float _Wetness 0
#include "Common.glsl"

VARYING vec4 vIndirectFog;
VARYING vec3 vSun;
VARYING vec3 vShadowPoint;
VARYING vec4 vUvs;
flat VARYING vec4 vRelief;

#ifdef VERTEX
// The texture's channel, the metres that it covers each way, and its strength; in the order of bake::Pattern.
const vec4 Reliefs[11] = vec4[](
    vec4(3, 8, 8, 0),          // plain
    vec4(3, 7, 7, 0.2),        // plaster
    vec4(0, 3.6, 2.6, 0.42),   // brick
    vec4(0, 9.6, 8.4, 0.3),    // stone
    vec4(2, 6.4, 7.2, 0.62),   // tiles
    vec4(1, 9.6, 9.6, 0.26),   // slabs
    vec4(0, 4.4, 5.6, 0.38),   // cobbles
    vec4(3, 16, 16, 0.3),      // asphalt
    vec4(3, 22, 22, 0.48),     // grass
    vec4(0, 24, 3.6, 0.45),    // planks
    vec4(1, 3.6, 200, 0.36));  // ribs

void main() {
    vec3 position, normal;
    Place(position, normal);

    vec4 relief = Reliefs[int(aUv.x + 0.5)];
    vec3 along = abs(normal.y) > 0.999 ? vec3(1.0, 0.0, 0.0) : normalize(vec3(-normal.z, 0.0, normal.x));
    vUvs = vec4(vec2(dot(position, along), dot(position, cross(along, normal))) / relief.yz, aLightMapUv);
    vRelief = vec4(equal(vec4(relief.x), vec4(0, 1, 2, 3))) * relief.w;

    vec3 mirrored = reflect(normalize(position - uCameraPosition), normal);
    vec3 albedo = mix(aColor.rgb, Surroundings(vec3(mirrored.x, abs(mirrored.y), mirrored.z)), (1.0 - aColor.a) * 0.3);
    albedo *= 1.0 - _Wetness * max(normal.y, 0.0) * vec3(0.24, 0.21, 0.16);
#if defined(LIGHT_MAP)
    vec4 light = vec4(1.0);
#elif defined(VERTEX_LIGHT)
    vec4 light = aLight;
#else
    vec4 light = vec4(Ambient(normal) * 0.5, 1.0);
#endif
    // A window that shines carries further through the haze than a wall does.
    vIndirectFog = vec4(light.rgb * mix(vec3(1.0), albedo * 2.0, light.a), FogAmount() * mix(0.5, 1.0, light.a));
    vSun = albedo * uSunColor * max(dot(normal, uSunDirection), 0.0) * light.a;
    vShadowPoint = SunShadowPoint(position, normal);
}
#else
void main() {
    vec3 indirect = vIndirectFog.rgb;
#ifdef LIGHT_MAP
    indirect *= texture(uLightMap, vUvs.zw).rgb;
#endif
    vec3 color = indirect + vSun * Sunlit(vShadowPoint);
#ifdef HAS_Patterns
    color *= 1.0 + dot(texture(_Patterns, vUvs.xy) - 0.5, vRelief);
#endif
    oColor = vec4(Fogged(color, vIndirectFog.a), 1.0);
}
#endif
