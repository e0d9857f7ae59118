#pragma once

#include "content/minimap/MinimapLook.h"

class SceneObject;

/// Registers the templates under "Minimap/": the camera, and the vehicles' icons.
void RegisterMinimap();
/// The manager, and the disc at the top left of the screen. What it shows lies on the map layer. Until there is a car
/// to follow, the map looks down on `overlooked`, north up.
void AddMinimap(Vec3 overlooked);
/// For as long as the object is active. It may be part of a template.
void ShowOnMinimap(SceneObject& object, const MinimapLook& look);
