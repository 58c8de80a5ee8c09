// The haze around a lamp. All four corners lie at the lamp, and aUv says how far each moves across the view.
#pragma queue 3000
#pragma blend additive
#pragma cull none
#pragma depthWrite off
#pragma float _Darkness 0
#include "Common.glsl"

VARYING vec2 vCorner;
VARYING vec3 vColor;

#ifdef VERTEX
void main() {
    vec3 centre = (uModel * vec4(aPosition, 1.0)).xyz;
    vec3 toCamera = normalize(uCameraPosition - centre);
    vec3 right = normalize(cross(toCamera, vec3(0.0, 1.0, 0.0)));
    // Drawn towards the camera, so that the lamp's own housing does not cut it.
    vec3 position = centre + right * aUv.x + cross(right, toCamera) * aUv.y + toCamera * 0.7;
    gl_Position = uViewProjection * vec4(position, 1.0);
    vCorner = sign(aUv);
    vColor = aColor.rgb * _Darkness * (1.0 - clamp(FogAmount(), 0.0, 1.0));
}
#else
void main() {
    float nearness = max(1.0 - length(vCorner), 0.0);
    oColor = vec4(vColor, nearness * nearness * (0.25 + 0.6 * nearness));
}
#endif
