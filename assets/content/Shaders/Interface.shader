// Widgets. Their model matrix leads straight from pixels to the screen, so the camera only decides when they are drawn.
#pragma queue 3000
#pragma blend alpha
#pragma cull none
#pragma depthWrite off
#pragma depthTest always
#pragma texture _MainTex
#include "Common.glsl"

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    gl_Position = uModel * vec4(aPosition, 1.0);
    vColor = aColor;
    vUv = aUv;
}
#else
void main() {
#ifdef HAS_MainTex
    oColor = vColor * texture(_MainTex, vUv, -0.4);
#else
    oColor = vColor;
#endif
}
#endif
