/*
 * Reads one square grid of heights in two ways that have to agree: `HeightAt` interpolates at a
 * point, and `ToMesh` builds the triangles that the collider is made from. Both cut each cell
 * along the diagonal from its lowest corner to its highest in x and z. A grid with too few samples
 * gives height 0 and an empty mesh.
 */
#include "engine/physics/Terrain.h"

#include "engine/physics/internal/Shape.h"

namespace {

bool HasHeights(const TerrainData& data) {
    return data.heightResolution >= 2 && data.heights.size() >= size_t(data.heightResolution) * data.heightResolution;
}

}  // namespace

float TerrainData::Weight(int x, int z, int layer) const {
    if (x < 0 || x >= splatWidth || z < 0 || z >= splatHeight || layer < 0 || layer >= layerCount) return 0;
    // With a width of 4 and 3 layers, layer 1 at x 1, z 2 is at (2 * 4 + 1) * 3 + 1 = 28.
    const size_t index = (size_t(z) * splatWidth + x) * layerCount + layer;
    return index < splatWeights.size() ? splatWeights[index] : 0;
}

float TerrainData::HeightAt(float x, float z) const {
    if (!HasHeights(*this)) return 0;
    const int cells = heightResolution - 1;
    const Vec2 at = Vec2(Clamp01(x / size.x), Clamp01(z / size.z)) * float(cells);
    // The far edge belongs to the last cell. With 5 samples, x = size.x gives 4, hence cell 3 and
    // t = 1; cell 4 would read past the row.
    const glm::ivec2 cell = glm::min(glm::ivec2(at), cells - 1);
    const Vec2 t = at - Vec2(cell);
    const auto sample = [&](int dx, int dz) { return heights[(cell.y + dz) * heightResolution + cell.x + dx]; };
    // On the same two triangles as the mesh.
    const float side = t.x > t.y ? sample(1, 0) : sample(0, 1);
    // The three weights add up to 1: t = (0.75, 0.25) takes 0.25 of the near corner, 0.5 of (1, 0)
    // and 0.25 of (1, 1).
    const float more = std::max(t.x, t.y), less = std::min(t.x, t.y);
    return size.y * (sample(0, 0) * (1 - more) + side * (more - less) + sample(1, 1) * less);
}

Mesh TerrainData::ToMesh() const {
    Mesh mesh;
    if (!HasHeights(*this)) return mesh;
    const uint32_t side = heightResolution;
    for (uint32_t z = 0; z < side; ++z) {
        for (uint32_t x = 0; x < side; ++x) {
            const uint32_t i = z * side + x;
            const Vec2 uv = Vec2(x, z) / float(side - 1);
            mesh.positions.push_back(Vec3(uv.x, heights[i], uv.y) * size);
            mesh.uvs.push_back(uv);
            // The last row and column start no cell.
            if (x + 1 < side && z + 1 < side)
                mesh.indices.insert(mesh.indices.end(), {i, i + side, i + side + 1, i, i + side + 1, i + 1});
        }
    }
    mesh.RecalculateNormals();
    return mesh;
}

Bounds Terrain::ShapeBounds() const { return data_ ? Bounds{{}, data_->size} : Bounds(); }

std::unique_ptr<Shape> Terrain::MakeShape(Vec3 scale) const {
    if (!data_ || AttachedBody()) return nullptr;
    Mesh mesh = data_->ToMesh();
    return Shape::Triangles(std::move(mesh.positions), mesh.indices, scale);
}
