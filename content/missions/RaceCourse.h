#pragma once

#include "content/city/Polyline.h"

class SceneObject;

/// The lines of a race, and what shows its way. None of that is solid.
namespace RaceCourse {

/// `right` metres beside the middle of the road. It goes wide at a sharp turn, since a computer driver cuts each corner
/// of its line and would meet the poles on the inside.
Polyline Lane(const Polyline& route, float right);
/// Arrows on the road along `line`, and a wall of chevrons beyond each sharp turn.
void AddGuides(SceneObject& race, const Polyline& line);
/// A chequered gantry over a road of that width, with beams that show above the roofs.
void DressFinish(SceneObject& finish, float width);

}  // namespace RaceCourse
