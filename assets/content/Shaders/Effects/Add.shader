#pragma blend additive
#pragma color _Color 1 1 1 1
#include "Image.glsl"

#ifdef FRAGMENT
void main() {
    oColor = vec4(texture(_MainTex, vUv).rgb * _Color.rgb * _Color.a, 1.0);
}
#endif
