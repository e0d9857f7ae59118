#pragma once

#include <cstdint>

#include "engine/core/Math.h"

/// A colour as a designer picks it (sRGB), with opacity. Components may exceed 1, for things that glow.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    /// Hue, saturation and value, each 0..1.
    static Color FromHsv(float hue, float saturation, float value) {
        const auto channel = [&](float shift) {
            return value * Lerp(1, Clamp01(std::abs(Wrap(hue + shift, 1) * 6 - 3) - 1), saturation);
        };
        return {channel(0), channel(2.f / 3), channel(1.f / 3)};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Brighter or darker, at the same opacity.
    constexpr Color Scaled(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    /// Tolerant, so that a colour equals itself after a trip through text.
    constexpr bool operator==(const Color& o) const {
        return Square(r - o.r) + Square(g - o.g) + Square(b - o.b) + Square(a - o.a) < 9.9999994e-11f;
    }
};

constexpr Color Lerp(Color from, Color to, float t) { return from * (1 - Clamp01(t)) + to * Clamp01(t); }

namespace Colors {
inline constexpr Color white{1, 1, 1}, black{0, 0, 0}, gray{0.5f, 0.5f, 0.5f}, clear{0, 0, 0, 0};
inline constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
inline constexpr Color yellow{1, 0.92f, 0.016f}, cyan{0, 1, 1}, magenta{1, 0, 1};
}  // namespace Colors
