// Lays _MainTex over the destination by its own alpha.
#pragma blend alpha
#include "Image.glsl"

#ifdef FRAGMENT
void main() {
    oColor = texture(_MainTex, vUv);
}
#endif
