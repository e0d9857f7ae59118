#pragma once

class SceneObject;
struct VehicleBuild;

/// Registers the templates under "Indicators/": the target arrow, the health bar and the engine smoke.
void RegisterIndicators();
/// A step of a vehicle's build: the bar and the smoke, which come alive on a vehicle of the game.
void AddHealthIndicators(const VehicleBuild& build);
/// Puts the target arrow and the effects of speed and impact on a driving camera.
void AddGameCamera(SceneObject& rig);
