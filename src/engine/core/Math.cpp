/*
 * Supplies the arithmetic for numbers, angles in degrees, vectors, rotations and boxes. Most
 * functions are pure; SmoothDamp also updates the caller's velocity, which must be passed back in
 * at the next step. The clamped interpolations limit t and leave the rest to LerpUnclamped or glm.
 * Many rotation functions test whether Normalized gave the zero vector, which is how they
 * recognise an input without a direction. Rotations are expected to be of unit length, since
 * Inverse merely conjugates.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

template <class T>
T MoveVectorTowards(T from, T to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for 0 matters when maxStep is negative: the first test then fails, and the division
    // would be by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Vector3 AnyPerpendicular(Vector3 direction) {
    // Expects a unit vector. Close to vertical, the cross product with Up would all but vanish, so
    // Right takes over.
    return Normalized(Cross(std::abs(direction.y) < 0.99f ? Up : Right, direction));
}

float WrapDegrees(double radians) {
    const double degrees = radians * 180.0 / 3.14159265358979323846;
    // A rounding error just below zero must not read back as a full turn.
    if (degrees < 0 && degrees > -1e-4) return 0;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

}  // namespace

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // Casting a double outside the int range is undefined, so 3e9 is held at 2147483647 first.
    return static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

float Round(float value) {
    return std::nearbyint(value);
}

bool Approximately(float a, float b) {
    // The tolerance is relative: about 0.001 at 1000. Next to zero it shrinks to the smallest
    // normal float, which still lets 0 match 0 under the strict comparison.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float Repeat(float value, float length) {
    // floor makes negative values wrap upwards: -30 with length 360 gives -30 + 360 = 330. The
    // clamp catches rounding just outside the range.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

float PingPong(float value, float length) {
    // With length 3, the value 4 is one past the turning point and gives 3 - |4 - 3| = 2.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20. A half turn stays +180.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping `to` on a negative dot product
    // takes the shorter way round.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: from 350 to 10 it ends at 370.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float InverseLerp(float from, float to, float value) {
    // Also works downwards: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
    // Without a direction there is nothing to turn, so the vectors are blended directly. Otherwise
    // direction and length are interpolated apart.
    if (Normalized(from) == Vector3(0) || Normalized(to) == Vector3(0)) return Lerp(from, to, t);
    return Slerp(Quaternion(), FromToRotation(from, to), t) * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vector2 MoveTowards(Vector2 from, Vector2 to, float maxStep) {
    return MoveVectorTowards(from, to, maxStep);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    return MoveVectorTowards(from, to, maxStep);
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Slerp clamps the fraction, so a step larger than the angle stops at `to`, and a negative one
    // stays at `from`.
    return angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds, float maxSpeed) {
    // The number is treated as a point on the Right axis, so both versions share one formula.
    Vector3 speed = Right * velocity;
    const float result = SmoothDamp(Right * from, Right * to, speed, smoothSeconds, deltaSeconds, maxSpeed).x;
    velocity = speed.x;
    // On a line the target also holds a value that starts on it, or lands on it, unless it moves on upwards.
    if (deltaSeconds > 0 && to - from <= 0 && result <= to) {
        velocity = 0;
        return to;
    }
    return result;
}

Vector3 SmoothDamp(Vector3 from, Vector3 to, Vector3& velocity, float smoothSeconds, float deltaSeconds,
                   float maxSpeed) {
    if (deltaSeconds <= 0) return from;
    smoothSeconds = std::max(smoothSeconds, 1e-4f);
    const float stiffness = 2 / smoothSeconds;
    // The usual cubic stand-in for exp(-q), which the game's figures are tuned to.
    const float q = stiffness * deltaSeconds;
    // For q = 1 this is 1 / 2.715, about 0.368, as is exp(-1).
    const float decay = 1 / (1 + q + 0.48f * q * q + 0.235f * q * q * q);
    // Capping the offset limits the speed of the chase; `from - offset` below is then a nearer,
    // temporary target.
    const Vector3 offset = ClampLength(from - to, maxSpeed * smoothSeconds);
    const Vector3 drift = (velocity + offset * stiffness) * deltaSeconds;
    const Vector3 result = from - offset + (offset + drift) * decay;
    velocity = (velocity - drift * stiffness) * decay;
    // A positive product means the step went beyond the target, so the value is put on it and
    // brought to rest.
    if (Dot(to - from, result - to) <= 0) return result;
    velocity = {};
    return to;
}

Vector3 Cross(Vector3 a, Vector3 b) {
    return glm::cross(a, b);
}

float SegmentDistance(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    // The nearest points are a + u s and c + v t: s is clamped first, then t, and s again only where t was.
    constexpr float Tiny = 1e-12f;
    const Vector3 u = b - a, v = d - c, w = a - c;
    const float uu = Dot(u, u), vv = Dot(v, v), uv = Dot(u, v), uw = Dot(u, w), vw = Dot(v, w);
    // A segment shorter than Tiny allows counts as a point, which keeps the divisions by uu and vv
    // below from blowing up.
    if (uu <= Tiny && vv <= Tiny) return Length(w);
    if (uu <= Tiny) return Length(w - v * Clamp01(vw / vv));
    if (vv <= Tiny) return Length(w + u * Clamp01(-uw / uu));
    const float parallel = uu * vv - uv * uv;
    // For parallel segments the denominator vanishes. Any s will do as a start, so 0 is taken and
    // t follows from it.
    float s = parallel > Tiny * uu * vv ? Clamp01((uv * vw - vv * uw) / parallel) : 0;
    float t = (uv * s + vw) / vv;
    if (t < 0 || t > 1) {
        t = Clamp01(t);
        s = Clamp01((uv * t - uw) / uu);
    }
    return Length(w + u * s - v * t);
}

Vector3 Project(Vector3 vector, Vector3 direction) {
    const Vector3 unit = Normalized(direction);
    // A zero direction gives a zero projection, so ProjectOnPlane with a zero normal returns the
    // vector unchanged.
    return unit * Dot(vector, unit);
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) {
    return vector - Project(vector, normal);
}

Vector3 Flattened(Vector3 vector) {
    return {vector.x, 0, vector.z};
}

float Angle(Vector3 a, Vector3 b) {
    if (Normalized(a) == Vector3(0) || Normalized(b) == Vector3(0)) return 0;
    // atan2 stays accurate near 0 and 180 degrees, where an arccosine would not, and needs no unit
    // vectors.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * RadiansToDegrees;
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = Inverse(a) * b;
    // The absolute value treats a quaternion and its negative alike and keeps the angle within 0
    // to 180.
    return 2 * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadiansToDegrees;
}

Quaternion FromEuler(Vector3 degrees) {
    // The rightmost factor acts first: roll, then pitch, then yaw. ToEuler relies on this order.
    return AngleAxis(degrees.y, Up) * AngleAxis(degrees.x, Right) * AngleAxis(degrees.z, Forward);
}

Quaternion FromEuler(float pitch, float yaw, float roll) {
    return FromEuler({pitch, yaw, roll});
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // This is the cosine of the pitch and never negative, so pitch comes out within 90 degrees of
    // level before wrapping. Euler angles of (120, 0, 0) therefore read back as about (60, 180,
    // 180).
    const double level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = WrapDegrees(std::atan2(-axes[2].y, level));
    // Looking straight up or down, yaw and roll turn about one axis: all of it counts as yaw.
    if (level < 1e-5) return {pitch, WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, WrapDegrees(std::atan2(axes[2].x, axes[2].z)), WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0) ? Quaternion() : glm::angleAxis(degrees * DegreesToRadians, unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vector3(0)) return {};
    const Vector3 right = Normalized(Cross(up, forward));
    // Here `up` runs along `forward` and cannot settle the roll, so the shortest turn is used.
    if (right == Vector3(0)) return FromToRotation(Forward, forward);
    // The columns are the images of the three axes. The middle one is computed anew, so `up` need
    // not be perpendicular to `forward`.
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    // For opposite vectors both the sum and the cross product below vanish, leaving no axis, so
    // any perpendicular one serves.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    // Normalizing halves the angle: at 90 degrees, (1 + 0, length 1) becomes (0.707, 0.707), the
    // half angle of 45 that a quaternion stores.
    return glm::normalize(Quaternion(1 + cosine, Cross(from, to)));
}

Quaternion Inverse(Quaternion rotation) {
    return glm::conjugate(rotation);
}

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns applies scale before rotation; the position comes last.
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

bool Bounds::Contains(Vector3 point) const {
    // The point is a box without extents, so points on the surface count as inside.
    return Intersects({point, {}});
}

bool Bounds::Intersects(const Bounds& other) const {
    // The extents are half sizes: boxes meet when their centres are no further apart on each axis
    // than both half sizes together. Touching counts.
    return glm::all(glm::lessThanEqual(glm::abs(other.center - center), extents + other.extents));
}

void Bounds::Encapsulate(Vector3 point) {
    Encapsulate(Bounds{point, {}});
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Vector3 reach;
    // Absolute values add up the furthest reach of the turned corners. A cube of half size 1
    // turned 45 degrees about Y reaches 1.414 along X and Z, so the result encloses the turned box
    // but may be larger than it.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis])) * extents[axis];
    return {Vector3(matrix * Vector4(center, 1)), reach};
}

}  // namespace engine
