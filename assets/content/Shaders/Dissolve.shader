// A character with a hole of radius _Threshold around _StartPoint. The alpha of _Color fades it in a dither, so that it
// stays an opaque draw.
#pragma atRest Shaders/Character _Threshold _Color
#pragma cull none
#pragma vector _StartPoint 0 0 0 0
#pragma float _Threshold 0
#pragma color _BackColor 0.16 0.02 0.03 1
#pragma color _EdgeColor 1 0.35 0.15 1
#include "Surface.glsl"

#ifdef FRAGMENT
const float EdgeWidth = 0.018;

float Dither() {
    return fract(52.98292 * fract(dot(gl_FragCoord.xy, vec2(0.0671106, 0.0058372))));
}

void main() {
    vec4 albedo = Albedo();
    vec3 offset = vPositionFog.xyz - _StartPoint.xyz;
    vec3 ripple = abs(fract(offset * 11.0 + offset.yzx * 7.0) - 0.5);
    float beyondHole = length(offset) * (0.85 + 0.2 * (ripple.x + ripple.y + ripple.z)) - _Threshold;
    if (beyondHole < 0.0 || albedo.a <= Dither()) discard;

    vec3 color = gl_FrontFacing ? Shade(albedo.rgb, 1.0 - vColor.a) : _BackColor.rgb;
    float onEdge = _Threshold > 0.0 ? 1.0 - smoothstep(0.0, EdgeWidth, beyondHole) : 0.0;
    oColor = vec4(mix(color, _EdgeColor.rgb, onEdge), 1.0);
}
#endif
