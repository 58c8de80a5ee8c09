// Glass, and lit things that fade.
#pragma queue 3000
#pragma blend alpha
#pragma depthWrite off
#pragma float _Alpha 1
#pragma float _Gloss 0.6
#include "Surface.glsl"

#ifdef FRAGMENT
void main() {
    vec4 albedo = Albedo();
    oColor = vec4(Shade(albedo.rgb, _Gloss), albedo.a * vColor.a * _Alpha);
}
#endif
