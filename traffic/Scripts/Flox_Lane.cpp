/*
 * Rebuilds a lane's list, indices, names and facings from the object tree, where the order of
 * siblings is the order of the lane. Call it after adding, moving or removing waypoints.
 */
#include "traffic/Scripts/Flox_Lane.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "traffic/Scripts/Flox_Waypoint.h"

namespace {

// The link backwards wins; only a first waypoint with nothing before it looks ahead instead.
void FaceAlongLane(const Flox_Waypoint& waypoint) {
    SceneObject& object = waypoint.Object();
    if (waypoint.previousWaypoint)
        object.SetRotation(LookAlong(object.Position() - waypoint.previousWaypoint->Object().Position()));
    else if (waypoint.nextWaypoint && waypoint.firstWaypoint)
        object.LookAt(waypoint.nextWaypoint->Object().Position());
}

}  // namespace

void Flox_Lane::UpdateLane() {
    laneIndex = Object().SiblingIndex();
    Object().name = fmt::format("Lane_{}", laneIndex);

    const std::vector<Flox_Waypoint*> found = Object().GetAllInChildren<Flox_Waypoint>();
    waypoints.assign(found.begin(), found.end());
    for (int i = 0; Flox_Waypoint * waypoint : found) {
        waypoint->waypointPosition = waypoint->Object().Position();
        waypoint->index = waypoint->Object().SiblingIndex();
        waypoint->firstWaypoint = waypoint->index == 0;
        // A lone waypoint is first but not last; of four, index 3 is last.
        waypoint->lastWaypoint = waypoint->index != 0 && waypoint->index == std::ssize(found) - 1;
        waypoint->Object().name = fmt::format("Waypoint{}", i++);
        // Has to follow the flags, since it reads firstWaypoint.
        FaceAlongLane(*waypoint);
        waypoint->UpdateWaypoint();
    }
}
