// Draws the scenery into the sun's depth map.
#pragma cull none
#pragma offset 1.5
#include "Common.glsl"

#ifdef VERTEX
void main() {
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
#else
void main() {}
#endif
