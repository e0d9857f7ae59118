#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees. Positive yaw turns right, positive pitch
// looks down. Degenerate input (a zero vector, an empty range) is normal and never gives a NaN.

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< no rotation by default
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kKmhPerMps = 3.6f;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Unlike std::clamp this accepts low > high: the lower bound is tested first.
constexpr float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
constexpr int ClampInt(int value, int low, int high) { return value < low ? low : value > high ? high : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
constexpr float Square(float value) { return value * value; }
/// 1 for zero and above, else -1.
constexpr float Sign(float value) { return value < 0 ? -1.f : 1.f; }

/// Blends clamp their factor to 0..1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
/// Where `value` lies between the two ends, as 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Eases 0..1 in and out.
constexpr float Ease(float t) { return Square(Clamp01(t)) * (3 - 2 * Clamp01(t)); }

/// Moves towards `target` by at most `step` without passing it.
inline float Approach(float value, float target, float step) {
    return std::abs(target - value) <= step ? target : value + Sign(target - value) * step;
}
Vec3 Approach(Vec3 value, Vec3 target, float step);

/// Critically damped smoothing that arrives in about `smoothTime` seconds; `rate` is carried between calls.
float Smooth(float value, float target, float& rate, float smoothTime, float dt);
float SmoothAngle(float value, float target, float& rate, float smoothTime, float dt);
Vec3 Smooth(Vec3 value, Vec3 target, Vec3& rate, float smoothTime, float dt);

bool NearlyEqual(float a, float b);
/// Halves go to the even neighbour; values beyond int saturate.
int RoundToInt(double value);
/// `value` wrapped into 0..length.
float Wrap(float value, float length);
/// Runs from 0 to `length` and back again as `value` grows.
float Bounce(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float AngleDifference(float from, float to);

inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float LengthSquared(Vec3 v) { return glm::dot(v, v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
/// Zero for a vector too short to have a direction.
template <int N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}
Quat Normalized(Quat q);
template <int N>
glm::vec<N, float> ClampLength(glm::vec<N, float> v, float limit) {
    const float length = glm::length(v);
    return length > limit && length > 0 ? v * (limit / length) : v;
}
/// The vector without its height.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// 0..180; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
/// -180..180, positive when the turn from `from` to `to` is clockwise seen from the tip of `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Applies roll (z), then pitch (x), then yaw (y).
Quat FromEuler(float pitch, float yaw, float roll);
inline Quat FromEuler(Vec3 angles) { return FromEuler(angles.x, angles.y, angles.z); }
/// Pitch, yaw and roll, each in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AroundAxis(Vec3 axis, float degrees);
/// The rotation whose z is `forward` and whose y is as near to `up` as can be.
Quat LookAlong(Vec3 forward, Vec3 up = kUp);
/// The shortest rotation that turns one direction into another.
Quat RotationBetween(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

/// A position with a rotation.
struct Pose {
    Vec3 position;
    Quat rotation;

    Vec3 ToWorld(Vec3 point) const { return position + rotation * point; }
    Vec3 ToLocal(Vec3 point) const { return Inverse(rotation) * (point - position); }
    bool operator==(const Pose&) const = default;
};
