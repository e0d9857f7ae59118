#include "engine/scene/Mesh.h"

#include <atomic>

void Mesh::MarkChanged() {
    // Counted across all meshes: one that was assigned another's content must not come back to an old number.
    static std::atomic<uint32_t> lastRevision = 0;
    revision_ = ++lastRevision;
    bounds_ = {};
}

const Bounds& Mesh::LocalBounds() const {
    if (bounds_.IsEmpty())
        for (Vec3 position : positions) bounds_.Include(position);
    return bounds_;
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = positions[indices[i]];
        const Vec3 areaNormal = Cross(positions[indices[i + 1]] - a, positions[indices[i + 2]] - a);
        for (size_t corner = 0; corner < 3; ++corner) normals[indices[i + corner]] += areaNormal;
    }
    for (Vec3& normal : normals) normal = LengthSquared(normal) > 0 ? glm::normalize(normal) : kUp;
    MarkChanged();
}
