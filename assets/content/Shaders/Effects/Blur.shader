// Four filtered reads, _Spread pixels out. Repeated with a growing spread, it comes close to a bell curve.
#pragma float _Spread 1
#pragma float _Threshold 0
#include "Image.glsl"

#ifdef FRAGMENT
void main() {
    vec2 reach = uTexel * _Spread;
    vec4 sum = texture(_MainTex, vUv + reach) + texture(_MainTex, vUv - reach) +
               texture(_MainTex, vUv + vec2(reach.x, -reach.y)) + texture(_MainTex, vUv + vec2(-reach.x, reach.y));
    oColor = max(sum * 0.25 - _Threshold, 0.0) / (1.0 - _Threshold);
}
#endif
