// A texture times the vertex colour, with no light.
#pragma color _Color 1 1 1 1
#pragma texture _MainTex
#include "Common.glsl"

VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING float vFog;

#ifdef VERTEX
void main() {
    vec3 position, normal;
    Place(position, normal);
    vColor = aColor * _Color;
    vUv = Tiled(aUv, _MainTex_ST);
    vFog = FogAmount();
}
#else
vec4 FlatColor() {
#ifdef HAS_MainTex
    return vColor * texture(_MainTex, vUv);
#else
    return vColor;
#endif
}
#endif
