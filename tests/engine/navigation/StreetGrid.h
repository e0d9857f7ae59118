/*
 * Gathers flat roads into one triangle mesh: the grid, single streets and rings all end in
 * AddQuad, which appends to the shared mesh, so roads may be added in any order and overlap where
 * they cross.
 */
#pragma once

#include "engine/scene/Mesh.h"

/// Flat roads at height 0, for navigation.
struct StreetGrid {
    static constexpr float kBlock = 100, kHalfWidth = 7;  ///< m

    /// Streets along x and z through every multiple of `kBlock` from 0 to `blocks` of them.
    explicit StreetGrid(int blocks = 0) {
        // With 2 blocks, streets lie at 0, 100 and 200 in both directions and run on by half a
        // width to fill the outer corners. With 0 the mesh starts empty.
        const float size = blocks * kBlock;
        for (float at = 0; blocks > 0 && at <= size; at += kBlock) {
            AddStreet({at, 0, -kHalfWidth}, {at, 0, size + kHalfWidth});
            AddStreet({-kHalfWidth, 0, at}, {size + kHalfWidth, 0, at});
        }
    }

    void AddStreet(Vec3 from, Vec3 to, float halfWidth = kHalfWidth) {
        const Vec3 right = Normalized(Cross(kUp, to - from)) * halfWidth;
        AddQuad(from - right, to - right, to + right, from + right);
    }

    void AddRing(Vec3 centre, float radius) {
        for (int angle = 0; angle < 360; angle += 2) {
            const Vec3 from = FromEuler(0, angle, 0) * kForward, to = FromEuler(0, angle + 2, 0) * kForward;
            const float outer = radius + kHalfWidth, inner = radius - kHalfWidth;
            AddQuad(centre + from * outer, centre + to * outer, centre + to * inner, centre + from * inner);
        }
    }

    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
        // Corners are not shared between triangles. The index goes in first, while the size still
        // equals the position about to be added.
        for (const Vec3& corner : {a, b, c, a, c, d}) {
            mesh.indices.push_back(static_cast<uint32_t>(mesh.positions.size()));
            mesh.positions.push_back(corner);
        }
    }

    Mesh mesh;
};
