#pragma once

#include "content/traffic/TrafficPlan.h"

class SceneObject;

/// Builds a traffic car on the root of a template. It is left inactive, as it waits in the pool.
void BuildTrafficCar(SceneObject& root, const TrafficPlan::Car& plan);
