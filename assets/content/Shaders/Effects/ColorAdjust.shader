#pragma float _Brightness 1
#pragma float _Saturation 1
#pragma float _Contrast 1
#include "Image.glsl"

#ifdef FRAGMENT
void main() {
    vec4 source = SourcePixel();
    vec3 color = source.rgb * _Brightness;
    color = mix(vec3(dot(color, vec3(0.2126, 0.7152, 0.0722))), color, _Saturation);
    oColor = vec4(mix(vec3(0.5), color, _Contrast), source.a);
}
#endif
