#pragma once

#include <span>

#include "engine/core/Math.h"

/// The point that far along a path of at least one corner; its end if it is shorter.
inline Vec3 PointAlongPath(std::span<const Vec3> corners, float distance) {
    for (size_t i = 1; i < corners.size(); ++i) {
        const float length = Distance(corners[i - 1], corners[i]);
        if (length > distance) return Approach(corners[i - 1], corners[i], distance);
        distance -= length;
    }
    return corners.back();
}
