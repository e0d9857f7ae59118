#pragma once

#include "engine/core/Bounds.h"

class MeshRenderer;
class SceneObject;

/// Measures what is drawn on and under an object, in the world. Inactive children do not count.
namespace Flox_GetBounds {

/// Of the enabled renderers.
Bounds GetBounds(const SceneObject& object);
/// These two take in disabled renderers as well.
Vec3 GetBoundsCenter(const SceneObject& object);
float MaxBoundsExtent(const SceneObject& object);
/// Null if there is no mesh.
MeshRenderer* GetBiggestMesh(const SceneObject& object);
Bounds TransformBounds(const SceneObject& object, const Bounds& local);

}  // namespace Flox_GetBounds
