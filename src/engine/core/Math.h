#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed with y up and z forward; angles are in degrees; the screen's origin is its bottom left.
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix4 = glm::mat4;
/// The identity when default-constructed.
using Quaternion = glm::quat;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180.0f;
inline constexpr float RadiansToDegrees = 180.0f / Pi;
inline constexpr float Infinity = HUGE_VALF;

inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};

/// Unlike std::clamp it tolerates min > max: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
/// 1 for zero.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

/// Conversions to int saturate, and give 0 for not-a-number. Halves round to even.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
float Round(float value);

bool Approximately(float a, float b);
/// `value` wrapped into [0, length].
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest signed turn from one angle to another.
float DeltaAngle(float from, float to);

/// Blends clamp `t` to [0, 1] unless they say otherwise.
float Lerp(float from, float to, float t);
Vector2 Lerp(Vector2 from, Vector2 to, float t);
Vector3 Lerp(Vector3 from, Vector3 to, float t);
Quaternion Lerp(Quaternion from, Quaternion to, float t);
template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
float LerpAngle(float from, float to, float t);
/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
Vector3 Slerp(Vector3 from, Vector3 to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);

float MoveTowards(float from, float to, float maxStep);
Vector2 MoveTowards(Vector2 from, Vector2 to, float maxStep);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

/// One step of a critically damped spring that arrives in about `smoothSeconds` and never overshoots.
float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds,
                 float maxSpeed = Infinity);
Vector3 SmoothDamp(Vector3 from, Vector3 to, Vector3& velocity, float smoothSeconds, float deltaSeconds,
                   float maxSpeed = Infinity);

template <int N>
float Dot(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return glm::dot(a, b);
}
template <int N>
float SquaredLength(const glm::vec<N, float>& vector) {
    return glm::dot(vector, vector);
}
template <int N>
float Length(const glm::vec<N, float>& vector) {
    return glm::length(vector);
}
template <int N>
float Distance(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return glm::length(a - b);
}
/// Zero for a vector too short to have a direction.
template <int N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}
template <int N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& vector, float maxLength) {
    return SquaredLength(vector) > maxLength * maxLength ? Normalized(vector) * maxLength : vector;
}
Vector3 Cross(Vector3 a, Vector3 b);
Vector3 Project(Vector3 vector, Vector3 direction);
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);
/// The vector with its height dropped.
Vector3 Flattened(Vector3 vector);
float Angle(Vector3 a, Vector3 b);
/// The least distance between a point of the segment from `a` to `b` and one of the segment from `c` to `d`.
float SegmentDistance(Vector3 a, Vector3 b, Vector3 c, Vector3 d);
float Angle(Quaternion a, Quaternion b);

/// Applies roll (z), then pitch (x), then yaw (y).
Quaternion FromEuler(Vector3 degrees);
Quaternion FromEuler(float pitch, float yaw, float roll);
/// Each angle in [0, 360).
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The identity for a zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = Up);
Quaternion FromToRotation(Vector3 from, Vector3 to);
Quaternion Inverse(Quaternion rotation);
Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vector4 ToVector() const { return {r, g, b, a}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};
Color Lerp(Color from, Color to, float t);

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    static Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// The smallest box along the axes that holds this one after the transform.
    Bounds Transformed(const Matrix4& matrix) const;
};

struct Ray {
    Ray() = default;
    Ray(Vector3 from, Vector3 towards) : origin(from), direction(Normalized(towards)) {}

    Vector3 PointAt(float distance) const { return origin + direction * distance; }

    Vector3 origin;
    Vector3 direction = Forward;
};

}  // namespace engine
