#pragma once

#include "content/city/Polyline.h"

class SceneObject;

/// What shows a race's way. None of it is solid.
namespace RaceCourse {

/// Arrows on the road along `line`, and a wall of chevrons beyond each sharp turn.
void AddGuides(SceneObject& race, const Polyline& line);
/// A chequered gantry over a road of that width, with beams that show above the roofs.
void DressFinish(SceneObject& finish, float width);

}  // namespace RaceCourse
