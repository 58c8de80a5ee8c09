// Streaks from the centre outwards. Alpha says how much of the streaked picture should replace the sharp one.
#pragma float _Strength 1
#include "Image.glsl"

#ifdef FRAGMENT
const int Reads = 6;

void main() {
    vec2 inward = 0.5 - vUv;
    vec3 sum = vec3(0.0);
    for (int i = 0; i < Reads; ++i) sum += texture(_MainTex, vUv + inward * (float(i) * 0.012 * _Strength)).rgb;
    oColor = vec4(sum / float(Reads), clamp((length(inward) - 0.12) * 4.0 * _Strength, 0.0, 1.0));
}
#endif
