#pragma once

#include "content/city/Polyline.h"

/// A rectangle of ground. Its pose is its middle; by a road, its front (+z) is the side towards the road.
struct Plot {
    /// Behind a place on the edge of a block, given facing along that edge with the block on its right.
    static Plot Behind(const Pose& edge, Vec2 size, float setback = 0) {
        return {Within(edge, {setback + size.y / 2, 0, 0}, -90), size};
    }

    Pose pose;
    Vec2 size;  ///< width and depth

    /// By the plot's own x and z.
    Pose At(float x, float z, float yaw = 0) const { return Within(pose, {x, 0, z}, yaw); }
    Plot Grown(float margin) const { return {pose, size + 2 * margin}; }
    /// With its front moved out by `extra`.
    Plot Extended(float extra) const { return {At(0, extra / 2), size + Vec2(0, extra)}; }
    /// A clockwise loop.
    Polyline Outline() const;
    bool Contains(Vec3 point) const;
    bool Overlaps(const Plot& other) const;
};
