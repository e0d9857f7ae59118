#pragma once

#include <array>

#include "engine/core/Bounds.h"

/// The space that a view-projection matrix shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int i = 0; i < 6; ++i) planes_[i] = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
    }

    /// May say yes to a box just outside a corner.
    bool Touches(const Bounds& box) const {
        if (box.IsEmpty()) return false;
        const Vec3 center = (box.min + box.max) / 2.f, half = box.max - center;
        for (const Vec4& plane : planes_)
            if (!(Dot(Vec3(plane), center) + plane.w + Dot(glm::abs(Vec3(plane)), half) >= 0)) return false;
        return true;
    }

private:
    std::array<Vec4, 6> planes_;  ///< facing inwards
};
