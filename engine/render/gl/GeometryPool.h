#pragma once

#include "engine/render/Material.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/PackedMesh.h"
#include "engine/render/gl/RangeAllocator.h"

/// Keeps the vertices of every drawn mesh renderer in one buffer. Each vertex names a row of the surface table, a
/// texture that holds the pose and the material's numbers for one section of one renderer. Any set of sections can
/// thus be drawn in one call, moving or not and whatever their colours, with no vertex touched by the CPU.
class GeometryPool {
public:
    /// Where one renderer's copy of a mesh lies.
    struct Place {
        RangeAllocator::Range vertices, surfaces;
    };

    Place Add(const PackedMesh& mesh);
    void Remove(const Place& place);
    void SetSurface(uint32_t row, const Mat4& toWorld, const Material& material);

    /// Sends what has changed of the table and the triangles to draw, and binds all for drawing.
    void Bind(std::span<const uint32_t> indices);
    /// Binds the same again, after something else was drawn.
    void Rebind() const { glBindVertexArray(layout_); }

    size_t VertexCount() const { return vertexRanges_.End(); }

private:
    struct Surface {
        Vec4 toWorld[3];  ///< the matrix's rows
        Vec4 color;       ///< linear
        Vec4 emission;    ///< linear; w: 1 to use the vertex colours
        Vec4 mapping;     ///< tiling, offset
        Vec4 finish;      ///< gloss, metal, clear coat
        Vec4 unused;
    };
    static constexpr uint32_t kSurfacesPerLine = 128;

    void GrowVertices();
    void UploadSurfaces();

    RangeAllocator vertexRanges_, surfaceRanges_;
    size_t vertexCapacity_ = 0, tableLines_ = 0;
    std::vector<PackedMesh::Vertex> staging_;
    std::vector<Surface> surfaces_;
    std::vector<bool> changedLines_;
    GlBuffer vertices_, indices_;
    GlVertexArray layout_;
    GlTexture table_;
};
