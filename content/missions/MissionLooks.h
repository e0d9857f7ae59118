#pragma once

#include "content/kit/MeshBuilder.h"
#include "content/ui/Icons.h"
#include "engine/render/MeshRenderer.h"

/// The shapes of light that mark a mission's places.
namespace MissionLooks {

/// Unlit, see-through and two-sided, in the mesh's own colours and opacities.
Shared<Material> Light();
/// An upright tube round the origin, in the builder's colour at the ground and fading away upwards.
void AddBeam(MeshBuilder& mesh, float radius, float height, int sides = 10);
/// A child that casts no shadow.
MeshRenderer& AddGlow(SceneObject& parent, std::string name, Shared<Mesh> mesh, Shared<Material> material = Light());

/// The ring, the beam and the trigger of a marker, tinted by its state.
void DressMarker(SceneObject& marker);
void BuildBoard(SceneObject& root, Icons::Icon icon);
/// The screen's button that starts a mission by touch.
void AddStartButton();

}  // namespace MissionLooks
