/*
 * Computes blends, damped motion, wrapped angles and rotations without keeping state; the `rate`
 * of the Smooth functions belongs to the caller. Angle code builds on Wrap, through
 * AngleDifference up to SmoothAngle. LookAlong falls back on RotationBetween, and that on
 * AroundAxis, so that awkward directions still give a rotation.
 */
#include "engine/core/Math.h"

#include <limits>

namespace {

template <class T>
T SmoothStep(T value, T target, T& rate, float smoothTime, float dt) {
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float x = omega * dt;
    // Approximates exp(-x) for a critically damped spring, and stays between 0 and 1 for any
    // positive step. With smoothTime 0.2 and dt 0.02, omega is 10, x is 0.2 and decay about 0.819.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const T offset = value - target;
    const T travel = (rate + omega * offset) * dt;
    const T remaining = (offset + travel) * decay;
    // A negative dot product means that the step ended beyond the target. It then lands on the
    // target and drops its rate, or the next call would carry it past.
    const bool passedTarget = glm::dot(offset, remaining) < 0;
    rate = passedTarget ? T(0) : (rate - omega * travel) * decay;
    return passedTarget ? target : target + remaining;
}

// Crossing with a nearly parallel axis would give almost nothing, so a steep vector is crossed
// with kRight instead.
Vec3 AnyPerpendicular(Vec3 unit) { return Normalized(Cross(std::abs(unit.y) < 0.9f ? kUp : kRight, unit)); }

}  // namespace

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign takes the shorter way
    // round.
    return Normalized(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(Quat from, Quat to, float t) { return Normalized(glm::slerp(from, to, Clamp01(t))); }

Vec3 Approach(Vec3 value, Vec3 target, float step) {
    const float distance = Distance(value, target);
    // The zero test matters when `step` is negative, where the first test fails and the division
    // would be by zero.
    return distance <= step || distance == 0 ? target : value + (target - value) * (step / distance);
}

float Smooth(float value, float target, float& rate, float smoothTime, float dt) {
    return SmoothStep(value, target, rate, smoothTime, dt);
}

float SmoothAngle(float value, float target, float& rate, float smoothTime, float dt) {
    // Aims at the nearest equivalent of the target: from 350 to 10 it heads for 370. The result
    // may therefore leave 0..360.
    return Smooth(value, value + AngleDifference(value, target), rate, smoothTime, dt);
}

Vec3 Smooth(Vec3 value, Vec3 target, Vec3& rate, float smoothTime, float dt) {
    return SmoothStep(value, target, rate, smoothTime, dt);
}

bool NearlyEqual(float a, float b) {
    // The floor lets two zeros compare equal, since the test is strict and their relative
    // tolerance is 0.
    constexpr float kFloor = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kFloor);
}

int RoundToInt(double value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, because converting a double beyond int's range is undefined.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float Wrap(float value, float length) {
    if (length <= 0) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to exactly `length`, which becomes 0 here, as does a
    // NaN.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// With length 10, 13 gives 10 - |13 - 10| = 7.
float Bounce(float value, float length) { return length - std::abs(Wrap(value, 2 * length) - length); }

float AngleDifference(float from, float to) {
    const float difference = Wrap(to - from, 360);
    // From 10 to 350 the wrapped difference is 340, hence -20. A half turn stays +180.
    return difference > 180 ? difference - 360 : difference;
}

Quat Normalized(Quat q) {
    const float length = glm::length(q);
    return length > 1e-6f ? q / length : Quat();
}

float Angle(Vec3 a, Vec3 b) {
    if (LengthSquared(a) * LengthSquared(b) < 1e-30f) return 0;
    // atan2 needs no unit vectors and stays accurate near 0 and 180, where acos does not.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg;
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // The absolute value treats a quaternion and its negative alike, keeping the result within
    // 0..180.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

Quat FromEuler(float pitch, float yaw, float roll) {
    return glm::angleAxis(yaw * kDegToRad, kUp) * glm::angleAxis(pitch * kDegToRad, kRight) *
           glm::angleAxis(roll * kDegToRad, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    if (level < 1e-4f) {  // looking straight up or down, where yaw and roll are the same turn
        radians.y = std::atan2(-right.z, right.x);
        radians.z = 0;
    }
    // Without the cutoff, a rounding error just below zero would wrap to almost 360.
    const auto degrees = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : Wrap(angle * kRadToDeg, 360); };
    return {degrees(radians.x), degrees(radians.y), degrees(radians.z)};
}

Quat AroundAxis(Vec3 axis, float degrees) {
    axis = Normalized(axis);
    return axis == Vec3() ? Quat() : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookAlong(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3()) return {};
    const Vec3 right = Normalized(Cross(Normalized(up), forward));
    // `up` is zero or parallel to `forward`, so it cannot settle the roll.
    if (right == Vec3()) return RotationBetween(kForward, forward);
    return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    // For opposite directions the sum below shrinks to nothing, so any perpendicular axis serves
    // for the half turn.
    if (cosine < -0.999999f) return AroundAxis(AnyPerpendicular(from), 180);
    // These parts are in the ratio of the half angle's cosine and sine, so normalizing is enough;
    // a zero input leaves no rotation.
    return Normalized(Quat(1 + cosine, Cross(from, to)));
}
