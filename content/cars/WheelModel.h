#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

enum class RimStyle {
    FiveSpoke,
    TwinSpoke,
    Mesh,
    Turbine,
    OffRoad,
    DeepDish,
    Steel,
    Plain  ///< very few triangles, for traffic
};

/// The size at which wheels and calipers are modelled, m. Their axle is x and their face looks along +x.
inline constexpr float kModelWheelRadius = 0.35f, kModelWheelWidth = 0.25f;

/// Adds a tyre on its rim to `object`, at the modelled size.
MeshRenderer& AddWheelModel(SceneObject& object, RimStyle style);
MeshRenderer& AddCaliperModel(SceneObject& object, Color color);
/// Adds a see-through disc of smeared spokes that faces +y, as large as a rim. Fade it by its material's opacity.
MeshRenderer& AddWheelBlurModel(SceneObject& object);
