/*
 * Packs the meshes of many renderers into one vertex buffer, and their poses and materials into a
 * texture, so that one draw can span them. Adding a mesh reserves vertices and surface rows
 * together, and shifts its vertices to name those rows. Changed rows are merely noted on the CPU
 * and reach the texture in Bind, so surfaces have to be set before it.
 */
#include "engine/render/gl/GeometryPool.h"

#include <cstring>

#include "engine/render/gl/View.h"

using Vertex = PackedMesh::Vertex;

GeometryPool::Place GeometryPool::Add(const PackedMesh& mesh) {
    const Place place{vertexRanges_.Take(mesh.vertices.size()), surfaceRanges_.Take(mesh.sectionCount)};
    if (vertexRanges_.End() > vertexCapacity_) GrowVertices();
    // Starts at 8 lines, which hold 1024 rows, and doubles from there. The texture follows at the
    // next upload, which notices the new line count.
    while (surfaceRanges_.End() > surfaces_.size()) {
        changedLines_.resize(std::max<size_t>(8, 2 * changedLines_.size()));
        surfaces_.resize(changedLines_.size() * kSurfacesPerLine);
    }

    staging_ = mesh.vertices;
    for (Vertex& vertex : staging_) vertex.surface += place.surfaces.first;
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferSubData(GL_ARRAY_BUFFER, place.vertices.first * sizeof(Vertex), staging_.size() * sizeof(Vertex),
                    staging_.data());
    return place;
}

void GeometryPool::Remove(const Place& place) {
    vertexRanges_.GiveBack(place.vertices);
    surfaceRanges_.GiveBack(place.surfaces);
}

void GeometryPool::SetSurface(uint32_t row, const Mat4& toWorld, const Material& material) {
    const Mat4 rows = glm::transpose(toWorld);
    const Surface surface{{rows[0], rows[1], rows[2]},
                          {ToLinear(material.color), Clamp01(material.color.a)},
                          {ToLinear(material.emission), material.vertexColors ? 1 : 0},
                          {material.tiling, material.offset},
                          {Clamp01(material.gloss), Clamp01(material.metal), Clamp01(material.clearCoat), 0}};
    // The catalog sets the row of each part it finds again in every pass, so this check is what
    // keeps things at rest from being uploaded.
    if (std::memcmp(&surface, &surfaces_[row], sizeof surface) == 0) return;
    surfaces_[row] = surface;
    changedLines_[row / kSurfacesPerLine] = true;
}

void GeometryPool::Bind(std::span<const uint32_t> indices) {
    UploadSurfaces();
    // The index buffer's binding is part of the vertex array, so the layout has to be bound before
    // the indices are streamed. Rebind relies on that too.
    glBindVertexArray(layout_);
    Gl::Stream(GL_ELEMENT_ARRAY_BUFFER, indices_, indices);
}

void GeometryPool::GrowVertices() {
    // Half as much again as is needed, but at least 65536 vertices: a need of 100000 gives room
    // for 150000.
    const size_t capacity = std::max<size_t>(1 << 16, vertexRanges_.End() * size_t{3} / 2);
    GlBuffer larger;
    glBindBuffer(GL_ARRAY_BUFFER, larger);
    glBufferData(GL_ARRAY_BUFFER, capacity * sizeof(Vertex), nullptr, GL_DYNAMIC_DRAW);
    if (vertexCapacity_ > 0) {
        glBindBuffer(GL_COPY_READ_BUFFER, vertices_);
        glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_ARRAY_BUFFER, 0, 0, vertexCapacity_ * sizeof(Vertex));
    }
    vertices_ = std::move(larger);
    vertexCapacity_ = capacity;

    // A vertex array remembers the buffer that was bound when an attribute was set, so all five
    // must be pointed at the new one.
    glBindVertexArray(layout_);
    Gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::SetAttribute(1, 4, GL_INT_2_10_10_10_REV, sizeof(Vertex), offsetof(Vertex, normal));
    Gl::SetAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Gl::SetAttribute(4, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, surface));
}

void GeometryPool::UploadSurfaces() {
    constexpr int kWidth = kSurfacesPerLine * sizeof(Surface) / sizeof(Vec4);
    Gl::Bind(Gl::Unit::Surfaces, table_);
    if (tableLines_ != changedLines_.size()) {
        tableLines_ = changedLines_.size();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kWidth, tableLines_, 0, GL_RGBA, GL_FLOAT, nullptr);
        Gl::SetSampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
        changedLines_.assign(tableLines_, true);
    }
    for (size_t line = 0; line < tableLines_; ++line) {
        const size_t first = line;
        while (line < tableLines_ && changedLines_[line]) changedLines_[line++] = false;
        if (line > first)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, kWidth, line - first, GL_RGBA, GL_FLOAT,
                            &surfaces_[first * kSurfacesPerLine]);
    }
}
