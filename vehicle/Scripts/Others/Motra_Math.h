#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Clock.h"

/// 0 for a divisor of 0, as a half-assembled vehicle has them.
constexpr float SafeDivide(float value, float divisor) { return divisor == 0 ? 0 : value / divisor; }

/// How fast the rim of a wheel of that radius (m) moves, km/h.
constexpr float RimSpeed(float radius, float rpm) { return 2 * kPi * radius * rpm * 60 / 1000; }

/// Closes `rate` times the gap a second, in frames and in physics steps alike.
template <class T>
void EaseTo(T& value, const std::type_identity_t<T>& target, float rate) {
    value = Lerp(value, target, Clock::FrameTime() * rate);
}
