// Dust, smoke and spray: unshaded, but as dim as the scene's light.
#pragma queue 3000
#pragma blend alpha
#pragma cull none
#pragma depthWrite off
#include "Flat.glsl"

#ifdef FRAGMENT
void main() {
    vec4 color = FlatColor();
    oColor = vec4(Fogged(color.rgb * min(uAmbientSky + uSunColor * 0.7 + 0.1, 1.0), vFog), color.a);
}
#endif
