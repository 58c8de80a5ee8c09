// Drawn over everything, unfogged.
#pragma queue 4000
#pragma blend alpha
#pragma cull none
#pragma depthWrite off
#pragma depthTest always
#include "Flat.glsl"

#ifdef FRAGMENT
void main() {
    oColor = FlatColor();
}
#endif
