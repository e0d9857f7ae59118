/*
 * A box kept as two corners, grown by Include and tested by Intersects, with points treated as
 * boxes of no size. Emptiness is stored as inverted corners, which the methods that derive a
 * centre, size or new box check first.
 */
#pragma once

#include <limits>

#include "engine/core/Math.h"

/// An axis-aligned box. It starts empty; an empty box has a zero centre and size.
struct Bounds {
    // Inverted extremes let the first Include set both corners without a special case, and
    // including an empty box changes nothing.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3() : (min + max) / 2.f; }
    Vec3 Size() const { return IsEmpty() ? Vec3() : max - min; }
    Vec3 HalfSize() const { return Size() / 2.f; }
    Vec3 ClosestPoint(Vec3 point) const { return IsEmpty() ? point : glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return Intersects({point, point}); }
    bool Intersects(const Bounds& other) const {
        // Touching faces count as overlap, so Contains accepts points on the surface.
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }

    void Include(Vec3 point) { Include({point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box that holds this one after `matrix`.
    Bounds Transformed(const Mat4& matrix) const {
        // Without this, the zero centre and size would yield a real box at a single point.
        if (IsEmpty()) return {};
        // Absolute columns add up each axis's reach: a 2 x 4 x 6 box turned 90 degrees about z
        // becomes 4 x 2 x 6.
        const Vec3 size = Size();
        return Around(Vec3(matrix * Vec4(Center(), 1)), glm::abs(Vec3(matrix[0])) * size.x +
                                                            glm::abs(Vec3(matrix[1])) * size.y +
                                                            glm::abs(Vec3(matrix[2])) * size.z);
    }
};
