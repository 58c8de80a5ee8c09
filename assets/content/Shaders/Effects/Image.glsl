// The frame of an image effect: _MainTex is the picture so far, and uTexel the size of one of its pixels.
#pragma cull none
#pragma depthWrite off
#pragma depthTest always
#pragma texture _MainTex

uniform vec2 uTexel;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
out vec2 vUv;

void main() {
    vUv = aPosition.xy * 0.5 + 0.5;
    gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}
#else
in vec2 vUv;
out vec4 oColor;

// For effects that keep the picture's size; much cheaper than a filtered read.
vec4 SourcePixel() {
    return texelFetch(_MainTex, ivec2(vUv / uTexel), 0);
}
#endif
