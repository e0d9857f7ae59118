/*
 * Joins the bounds of the meshes under an object, either along the world's axes or, by turning the
 * matrices back, along the object's own.
 */
#include "vehicle/Scripts/Others/Motra_GetBounds.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace {

/// Turning the object itself to measure it would teleport its body.
Bounds TurnedBounds(const SceneObject& object, Quat turn) {
    Bounds bounds;
    // A renderer without a mesh has no bounds to add.
    for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>())
        if (renderer->mesh)
            bounds.Include(
                renderer->mesh->LocalBounds().Transformed(glm::mat4_cast(turn) * renderer->Object().Matrix()));
    return bounds;
}

}  // namespace

Bounds Motra_GetBounds::GetWorldBounds(const SceneObject& object) { return TurnedBounds(object, Quat()); }

Vec3 Motra_GetBounds::GetBoundsCenter(const SceneObject& object) { return GetWorldBounds(object).Center(); }

float Motra_GetBounds::MaxBoundsExtent(const SceneObject& object) {
    // The inverse rotation cancels the object's own, so a box of 2 × 1 × 4 m gives 2 however it is
    // turned.
    const Vec3 half = TurnedBounds(object, Inverse(object.Rotation())).HalfSize();
    return std::max({half.x, half.y, half.z});
}

MeshRenderer* Motra_GetBounds::GetBiggestMesh(const SceneObject& object) {
    const std::vector<MeshRenderer*> all = object.GetAllInChildren<MeshRenderer>();
    const auto biggest = std::ranges::max_element(all, {}, [](const MeshRenderer* renderer) {
        // Compares diagonals before the object's scale. The -1 ranks a missing mesh below even a
        // mesh of size 0.
        return renderer->mesh ? Length(renderer->mesh->LocalBounds().Size()) : -1;
    });
    return biggest != all.end() && (*biggest)->mesh ? *biggest : nullptr;
}
