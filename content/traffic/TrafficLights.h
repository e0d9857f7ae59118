#pragma once

#include "content/city/RoadGraph.h"

class SceneObject;

/// Builds a signal on the root of a template: a pole with one head, and a mast that holds another over the road.
/// It faces the drivers, and the road lies towards its +x.
void BuildTrafficLight(SceneObject& root);

/// Puts one on every arm of the junctions that have lights.
void AddTrafficLights(const RoadGraph& graph);
