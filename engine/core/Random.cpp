/*
 * Every random draw here advances one counter through Next, so reordering two calls changes what
 * both return.
 */
#include "engine/core/Random.h"

#include <stb/stb_perlin.h>

uint64_t RandomSource::Next() {  // SplitMix64
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

// Keeps the top 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24 and 1
// itself is never returned.
float RandomSource::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

int RandomSource::Int(int low, int end) {
    if (end <= low) return low;
    // The width is taken in 64 bits because end - low can exceed an int, as from -2000000000 to
    // 2000000000.
    return static_cast<int>(low + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{end} - low)));
}

Vec3 RandomSource::OnSphere() {
    // Equal bands of height cover equal areas of a sphere, so a uniform height does not crowd the
    // poles.
    const float height = Range(-1, 1), angle = Range(0, 2 * kPi), radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomSource::InSphere() {
    // Volume grows with the cube of the radius, so a draw of 0.125 has to give radius 0.5.
    const float radius = std::cbrt(Value());
    return OnSphere() * radius;
}

Vec2 RandomSource::InCircle() {
    const float angle = Range(0, 2 * kPi), radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

RandomSource& Random() {
    static RandomSource source;
    return source;
}

float Noise(float x, float y) { return Clamp01(0.5f + 0.7f * stb_perlin_noise3(x, y, 0, 0, 0, 0)); }
