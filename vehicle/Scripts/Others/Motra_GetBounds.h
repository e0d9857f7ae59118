#pragma once

#include "engine/core/Bounds.h"

class MeshRenderer;
class SceneObject;

/// Measures the meshes on an object and its active children. Particles do not count.
namespace Motra_GetBounds {

Bounds GetWorldBounds(const SceneObject& object);
/// Zero without a mesh.
Vec3 GetBoundsCenter(const SceneObject& object);
/// The largest half-size along the object's own axes.
float MaxBoundsExtent(const SceneObject& object);
/// Null without a mesh.
MeshRenderer* GetBiggestMesh(const SceneObject& object);

}  // namespace Motra_GetBounds
