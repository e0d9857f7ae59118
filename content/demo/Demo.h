#pragma once

#include "engine/core/Math.h"

class SceneObject;
struct VehicleBuild;

/// The scenes that show what the vehicle package can do beyond the game; docs/scenes.md lists them.
namespace Demo {

/// The data, and the templates "Demo Vehicles/<name>".
void Register();
void AddScenes();

void AddDriverFigure(const VehicleBuild& build);

void AddMenu();
/// Returns the panel.
SceneObject& AddSpawnPanel(SceneObject& canvas);
void AddSelectionPanel(SceneObject& canvas, SceneObject& spot);
void AddApiPanel(SceneObject& canvas);
void AddOverridePanel(SceneObject& canvas);
/// The two ways into the customization screen, where all is free: a station and a showroom.
void AddCustomizationPads(SceneObject& dashboard);
/// A caption that floats in the world.
void AddSign(Vec3 position, std::string_view text);

}  // namespace Demo
