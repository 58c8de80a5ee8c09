// What the engine hands to every shader.

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform float uTime;

uniform vec3 uSunDirection;  // towards the sun
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uKeyDirection;  // towards the Light that shines on the object's layer
uniform vec3 uKeyColor;

uniform vec3 uFogColor;
uniform vec4 uFog;  // linear slope and offset, exponential density, squared-exponential density

uniform mat4 uSunShadowMatrix;
uniform float uSunShadowTexel;  // in world units
uniform vec4 uLightMapScaleOffset;

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec2 aLightMapUv;
layout(location = 5) in vec4 aLight;

#ifdef SKINNED
layout(location = 6) in vec4 aJoints;
layout(location = 7) in vec4 aWeights;
uniform vec4 uBones[144];  // three rows of a world matrix for each joint

vec4 BlendedRow(int row) {
    ivec4 at = ivec4(aJoints) * 3 + row;
    return uBones[at.x] * aWeights.x + uBones[at.y] * aWeights.y + uBones[at.z] * aWeights.z +
           uBones[at.w] * aWeights.w;
}

mat4 ObjectToWorld() {
    return transpose(mat4(BlendedRow(0), BlendedRow(1), BlendedRow(2), vec4(0.0, 0.0, 0.0, 1.0)));
}
#else
mat4 ObjectToWorld() {
    return uModel;
}
#endif

// Sets gl_Position, and gives the vertex in world space.
void Place(out vec3 position, out vec3 normal) {
    mat4 toWorld = ObjectToWorld();
    position = (toWorld * vec4(aPosition, 1.0)).xyz;
    normal = normalize(mat3(toWorld) * aNormal);
    gl_Position = uViewProjection * vec4(position, 1.0);
}

// How much haze lies before the placed vertex. Unclamped, so that it interpolates across large triangles.
float FogAmount() {
#ifdef FOG
    float depth = gl_Position.w;
    float squared = depth * uFog.w;
    return depth * uFog.x + uFog.y + 1.0 - exp(-depth * uFog.z - squared * squared);
#else
    return 0.0;
#endif
}

// The lift along the normal keeps a surface from shading itself.
vec3 SunShadowPoint(vec3 position, vec3 normal) {
    return (uSunShadowMatrix * vec4(position + normal * uSunShadowTexel * 1.5, 1.0)).xyz;
}
#else
#define VARYING in
out vec4 oColor;
uniform sampler2D uLightMap;
uniform highp sampler2DShadow uSunShadow;

vec3 Fogged(vec3 color, float amount) {
#ifdef FOG
    return mix(color, uFogColor, clamp(amount, 0.0, 1.0));
#else
    return color;
#endif
}

float Sunlit(vec3 shadowPoint) {
#ifdef SUN_SHADOW
    return smoothstep(0.15, 0.85, texture(uSunShadow, vec3(shadowPoint.xy, min(shadowPoint.z, 1.0))));
#else
    return 1.0;
#endif
}
#endif

vec3 Ambient(vec3 normal) {
    return mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
}

// What a mirror would show: haze at the horizon, sky above, ground below. One blend for either side, since a
// software rasteriser works out both sides of a branch.
vec3 Surroundings(vec3 direction) {
    vec3 beyond = direction.y > 0.0 ? uAmbientSky * 1.3 : uAmbientGround * 0.5;
    return mix(uFogColor, beyond, sqrt(abs(direction.y)));
}

vec2 Tiled(vec2 uv, vec4 scaleOffset) {
    return uv * scaleOffset.xy + scaleOffset.zw;
}
