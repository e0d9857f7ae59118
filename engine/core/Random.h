#pragma once

#include <cstdint>

#include "engine/core/Math.h"

/// A seeded sequence that is the same on every platform. Content builders keep their own, so that what they make
/// does not depend on the game's seed.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : state_(seed) {}

    float Value();  ///< 0..1
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// `low` up to but not including `end`; `low` when that is nothing.
    int Int(int low, int end);
    bool Chance(float probability) { return Value() < probability; }
    Vec3 InSphere();
    Vec3 OnSphere();
    Vec2 InCircle();

private:
    uint64_t Next();

    uint64_t state_;
};

/// The game's one random source. Main thread only.
RandomSource& Random();

/// Smooth two-dimensional gradient noise in 0..1.
float Noise(float x, float y);
