/*
 * Measures an object by joining the world boxes of the renderers found on and under it, or by
 * searching its meshes for the largest.
 */
#include "traffic/Scripts/Flox_GetBounds.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace {

Bounds Enclose(const SceneObject& object, bool disabledToo) {
    Bounds bounds;
    for (const Renderer* renderer : object.GetAllInChildren<Renderer>())
        if (disabledToo || renderer->IsEnabled()) bounds.Include(renderer->WorldBounds());
    // With no renderer to count, this is still the box as first constructed.
    return bounds;
}

}  // namespace

namespace Flox_GetBounds {

Bounds GetBounds(const SceneObject& object) { return Enclose(object, false); }

Vec3 GetBoundsCenter(const SceneObject& object) { return Enclose(object, true).Center(); }

float MaxBoundsExtent(const SceneObject& object) {
    const Vec3 half = Enclose(object, true).HalfSize();
    return std::max({half.x, half.y, half.z});
}

MeshRenderer* GetBiggestMesh(const SceneObject& object) {
    MeshRenderer* biggest = nullptr;
    float biggestSize = -1;
    for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
        // Compares the meshes' own boxes, so an object's scale plays no part. A renderer without a
        // mesh gets -1, which never beats the starting value; on a tie the first one found stays.
        const float size = renderer->mesh ? LengthSquared(renderer->mesh->LocalBounds().Size()) : -1;
        if (size <= biggestSize) continue;
        biggest = renderer;
        biggestSize = size;
    }
    return biggest;
}

Bounds TransformBounds(const SceneObject& object, const Bounds& local) { return local.Transformed(object.Matrix()); }

}  // namespace Flox_GetBounds
