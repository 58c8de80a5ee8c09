// A stain. It darkens what lies under it, and so takes that surface's light.
#pragma queue 2600
#pragma blend multiply
#pragma cull none
#pragma depthWrite off
#pragma offset -1
#pragma float _Alpha 0
#include "Flat.glsl"

#ifdef FRAGMENT
void main() {
    vec4 color = FlatColor();
    // _Alpha fades the stain away: a blob shadow sets it to its height above the ground.
    float strength = color.a * (1.0 - _Alpha) * (1.0 - clamp(vFog, 0.0, 1.0));
    oColor = vec4(mix(vec3(1.0), color.rgb, strength), 1.0);
}
#endif
