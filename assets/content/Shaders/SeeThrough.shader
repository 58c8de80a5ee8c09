// Paints the hidden parts of a character in the global _SeeThroughColor, then draws the rest as usual.
#pragma queue 2450
#pragma blend alpha
#pragma depthWrite off
#pragma depthTest greater
#pragma color _SeeThroughColor 0 0 0 0
#pragma nextPass Shaders/Dissolve
#include "Common.glsl"

VARYING float vFacing;

#ifdef VERTEX
void main() {
    vec3 position, normal;
    Place(position, normal);
    vFacing = abs(dot(normal, normalize(position - uCameraPosition)));
}
#else
void main() {
    oColor = vec4(_SeeThroughColor.rgb * (1.25 - 0.45 * vFacing), clamp(_SeeThroughColor.a, 0.0, 1.0));
}
#endif
