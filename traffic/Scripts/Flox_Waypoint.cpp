/*
 * Finds a waypoint's lane and measures the way to its two possible successors, to get a speed for
 * each.
 */
#include "traffic/Scripts/Flox_Waypoint.h"

#include "engine/scene/SceneObject.h"
#include "traffic/Scripts/Flox_Lane.h"

void Flox_Waypoint::UpdateWaypoint() {
    connectedLane = Object().GetInParents<Flox_Lane>(Search::InactiveToo);

    const auto measure = [this](const Flox_Waypoint* other, float& distance, float& angle, float& speed) {
        const Vec3 way = other ? other->Object().Position() - Object().Position() : Vec3();
        distance = Length(way);
        angle = Angle(Object().Forward(), way);
        // The speed falls evenly with the turn: at a targetSpeed of 80, straight on gives 80, 90
        // degrees gives 40 and 180 degrees gives 0.
        speed = targetSpeed * (1 - Clamp01(angle / 180));
    };
    measure(nextWaypoint, distanceToNextWaypoint, angleToNextWaypoint, desiredSpeedForNextWaypoint);
    measure(interConnectionWaypoint, distanceToInterConnectionWaypoint, angleToInterConnectionWaypoint,
            desiredSpeedForInterConnectionWaypoint);
}

void Flox_Waypoint::OnFieldsWritten() {
    if (connectedLane) connectedLane->UpdateLane();
}
