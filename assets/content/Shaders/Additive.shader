#pragma queue 3000
#pragma blend additive
#pragma cull none
#pragma depthWrite off
#include "Flat.glsl"

#ifdef FRAGMENT
void main() {
    vec4 color = FlatColor();
    oColor = vec4(color.rgb, color.a * (1.0 - clamp(vFog, 0.0, 1.0)));
}
#endif
