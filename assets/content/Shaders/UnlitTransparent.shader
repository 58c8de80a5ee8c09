#pragma queue 3000
#pragma blend alpha
#pragma cull none
#pragma depthWrite off
#include "Flat.glsl"

#ifdef FRAGMENT
void main() {
    vec4 color = FlatColor();
    oColor = vec4(Fogged(color.rgb, vFog), color.a);
}
#endif
