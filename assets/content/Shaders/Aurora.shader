// Curtains of northern lights on a dome around the camera, over the sky and behind all else. The dome's own turn
// carries them slowly round; uTime makes them ripple.
#pragma queue 2550
#pragma blend additive
#pragma cull none
#pragma depthWrite off
#pragma color _LowColor 0.2 0.95 0.55 1
#pragma color _HighColor 0.55 0.25 0.95 1
#pragma float _Brightness 0.5
#include "Common.glsl"
#include "Noise.glsl"

VARYING vec3 vDirection;

#ifdef VERTEX
void main() {
    vDirection = aPosition;
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
#else
void main() {
    vec3 direction = normalize(vDirection);
    // A band from a little above the horizon to halfway up, thickest over one side of the sky.
    float height = direction.y;
    float band = smoothstep(0.08, 0.2, height) * (1.0 - smoothstep(0.35, 0.62, height));
    float around = atan(direction.x, direction.z) * 1.6;
    float side = smoothstep(-0.4, 0.7, direction.z);
    if (band * side <= 0.0) {
        oColor = vec4(0.0);
        return;
    }
    // Folds along the band, and rays that run up each fold.
    float fold = Noise(vec2(around * 2.2 + uTime * 0.02, 3.0)) * 0.7 + Noise(vec2(around * 6.5 - uTime * 0.05, 7.0)) * 0.3;
    float rays = 0.55 + 0.45 * Noise(vec2(around * 40.0, height * 3.0 + uTime * 0.1));
    float curtain = smoothstep(0.35, 0.75, fold) * rays * band * side;
    float up = smoothstep(0.15, 0.55, height);
    vec3 color = mix(_LowColor.rgb, _HighColor.rgb, up) * curtain * _Brightness;
    oColor = vec4(color, 1.0);
}
#endif
