#pragma once

#include <span>

#include "engine/render/Texture.h"
#include "engine/scene/Mesh.h"

/// One revision of a mesh in the form that is drawn: compact vertices that belong to one section each, and triangles
/// in pieces that are culled on their own.
struct PackedMesh {
    struct Vertex {
        Vec3 position;
        uint32_t normal;  ///< 10 bits an axis
        Vec2 uv;
        Pixel color;
        float surface;  ///< here the section; in the pool, the row of the surface table
    };
    struct Piece {
        uint32_t section = 0;
        Bounds bounds;
        std::vector<uint32_t> indices;
    };

    /// Without `cutIntoCells` there is one piece for each section. Triangles with an index out of range are left out.
    PackedMesh(Shared<Mesh> mesh, bool cutIntoCells);

    bool IsUpToDateWith(const Mesh& mesh) const { return source.get() == &mesh && revision == mesh.Revision(); }

    Shared<Mesh> source;
    uint32_t revision;
    uint32_t sectionCount = 0;
    std::vector<Vertex> vertices;
    std::vector<Piece> pieces;

private:
    void AddSection(std::span<const uint32_t> indices, bool cutIntoCells);
    Vertex Pack(uint32_t index) const;
};

/// The square of the ground plan that a point lies in.
std::pair<int, int> CellOf(Vec3 point);
inline constexpr float kCellSize = 64;  ///< m
