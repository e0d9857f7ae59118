#pragma once

#include "content/city/RoadGraph.h"

/// Lays the traffic's lanes over the roads, with a bus lane that halts at `busStop`.
///
/// A waypoint offers only one way off its lane, and a car slows and indicates only for what lies two waypoints ahead.
/// So a lane ends well before its junction, and each way on is a lane of its own from there.
void AddTrafficLanes(const RoadGraph& graph, Vec3 busStop);
