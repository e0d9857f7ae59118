#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Bounds.h"
#include "engine/core/Color.h"

/// Triangles in memory, for drawing, collision and navigation alike. A triangle (a, b, c) faces along
/// Cross(b - a, c - a), which is clockwise seen from the front.
struct Mesh : Asset {
    /// A run of `indices` that is drawn with one material.
    struct Section {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  ///< like `uvs` and `colors`: empty, or one for each position
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;
    std::vector<Section> sections;  ///< empty: all indices are one section

    size_t TriangleCount() const { return indices.size() / 3; }
    /// Call after editing a mesh that is in use, so that its bounds and its copy on the GPU follow.
    void MarkChanged();
    /// Differs after each change.
    uint32_t Revision() const { return revision_; }
    const Bounds& LocalBounds() const;
    /// Averages over the triangles that share each vertex, by area.
    void RecalculateNormals();

private:
    uint32_t revision_ = 0;
    mutable Bounds bounds_;
};
