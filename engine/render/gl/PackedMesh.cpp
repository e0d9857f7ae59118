/*
 * Repacks a mesh for drawing: each section's triangles are sorted into pieces, by ground cell if
 * asked, while the vertices they use are packed once per section into one shared list. The running
 * `sectionCount` ties vertices and pieces to their section.
 */
#include "engine/render/gl/PackedMesh.h"

#include <glm/gtc/packing.hpp>
#include <map>

// Subtracting a half makes rounding act as a floor, so cells don't double up around zero: x = 100
// falls in cell 1, x = -10 in cell -1.
std::pair<int, int> CellOf(Vec3 point) {
    return {RoundToInt(point.x / kCellSize - 0.5f), RoundToInt(point.z / kCellSize - 0.5f)};
}

PackedMesh::PackedMesh(Shared<Mesh> mesh, bool cutIntoCells) : source(std::move(mesh)), revision(source->Revision()) {
    const std::span<const uint32_t> all = source->indices;
    vertices.reserve(source->positions.size());
    if (source->sections.empty()) AddSection(all, cutIntoCells);
    for (const Mesh::Section& section : source->sections) {
        const size_t first = std::min<size_t>(section.firstIndex, all.size());
        AddSection(all.subspan(first, std::min<size_t>(section.indexCount, all.size() - first)), cutIntoCells);
    }
}

void PackedMesh::AddSection(std::span<const uint32_t> indices, bool cutIntoCells) {
    constexpr uint32_t kUnused = ~0u;
    const std::vector<Vec3>& positions = source->positions;
    // Starts afresh for each section, because a vertex carries its section's number and can't be
    // shared with another.
    std::vector<uint32_t> packedIndex(positions.size(), kUnused);
    std::map<std::pair<int, int>, Piece> cells;

    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto corners = indices.subspan(i, 3);
        if (std::ranges::max(corners) >= positions.size()) continue;
        const Vec3 middle = (positions[corners[0]] + positions[corners[1]] + positions[corners[2]]) / 3.f;
        Piece& piece = cells[cutIntoCells ? CellOf(middle) : std::pair(0, 0)];
        for (uint32_t corner : corners) {
            if (packedIndex[corner] == kUnused) {
                packedIndex[corner] = vertices.size();
                vertices.push_back(Pack(corner));
            }
            piece.indices.push_back(packedIndex[corner]);
            piece.bounds.Include(positions[corner]);
        }
    }
    for (auto& [cell, piece] : cells) {
        piece.section = sectionCount;
        pieces.push_back(std::move(piece));
    }
    // Counts sections that gave no piece too, so numbers match the places in `source->sections`.
    // It must come after the packing, which reads it.
    ++sectionCount;
}

PackedMesh::Vertex PackedMesh::Pack(uint32_t index) const {
    const auto at = [index]<class T>(const std::vector<T>& list, T missing) {
        return index < list.size() ? list[index] : missing;
    };
    // A zero normal can't be normalized in the shader, so it becomes up, like a missing one.
    const Vec3 normal = at(source->normals, kUp);
    return {source->positions[index], glm::packSnorm3x10_1x2(Vec4(normal == Vec3() ? kUp : normal, 0)),
            at(source->uvs, Vec2()), Pixel::From(at(source->colors, Colors::white)), static_cast<float>(sectionCount)};
}
