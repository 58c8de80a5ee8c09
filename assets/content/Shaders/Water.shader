// Open water. _TimeTime is the game time that WaterAnim publishes; without one the engine's clock moves the ripples.
#pragma color _Color 0.1 0.33 0.42 1
#pragma color _SkyColor 0.62 0.76 0.88 1
#pragma float _WaveHeight 1
#pragma float _TimeTime -1
#include "Common.glsl"
#include "Noise.glsl"

VARYING vec4 vPositionFog;

#ifdef VERTEX
void main() {
    vec3 position, normal;
    Place(position, normal);
    vPositionFog = vec4(position, FogAmount());
}
#else
void main() {
    float time = _TimeTime < 0.0 ? uTime : _TimeTime;
    vec2 point = vPositionFog.xz;
#if MAX_LOD > 100
    vec2 ripple = vec2(Noise(point * vec2(0.23, 0.5) + time * vec2(0.21, 0.33)),
                       Noise(point * vec2(0.8, 0.45) - time * vec2(0.4, 0.17))) - 0.5;
#else
    vec2 ripple = abs(fract(point.yx * 0.13 + time * 0.1) - 0.5) - 0.25;
#endif
    // Ripples smaller than a pixel would only shimmer.
    float calm = 1.0 / (1.0 + length(fwidth(point)) * 0.5);
    vec2 slope = ripple * calm * (0.14 + 0.06 * _WaveHeight);
    vec3 normal = normalize(vec3(slope.x, 1.0, slope.y));

    vec3 view = normalize(vPositionFog.xyz - uCameraPosition);
    float grazing = 1.0 - abs(dot(view, normal));
    grazing *= grazing;
    vec3 deep = _Color.rgb * (uAmbientSky + uSunColor * uSunDirection.y) * (1.0 + (ripple.x + ripple.y) * 0.16 * calm);
    vec3 color = mix(deep, _SkyColor.rgb, 0.08 + 0.62 * grazing * grazing);
    color += uSunColor * smoothstep(0.985, 0.998, dot(reflect(view, normal), uSunDirection));
    oColor = vec4(Fogged(color, vPositionFog.w), 1.0);
}
#endif
