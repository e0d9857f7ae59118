#pragma once

#include "content/cars/CarModel.h"

/// Steps that cars and the trailer share.
namespace CarAssembly {

inline constexpr float kHitchHeight = 0.45f;

CarModel::Wheel AddWheel(SceneObject& parent, const std::string& name, Vec3 hub, float width, RimStyle style);
/// `outwards` is the way it shines.
CarModel::Lamp AddLamp(SceneObject& parent, const std::string& name, Vec3 position, Shared<Mesh> mesh, Vec3 outwards);
MeshRenderer& AddContactShadow(SceneObject& parent, const Bounds& car);

}  // namespace CarAssembly
