#pragma once

#include "engine/scene/Component.h"

class Flox_Lane;

/// A point of a lane, as a child of the lane's object. It faces away from the waypoint before it.
class Flox_Waypoint : public Component {
    COMPONENT(Flox_Waypoint, Component)
public:
    Ref<Flox_Waypoint> nextWaypoint, previousWaypoint;
    Ref<Flox_Waypoint> interConnectionWaypoint;  ///< a way into another lane, which one car in three takes
    float radius = 1.5f;                         ///< m; a car has passed once its look-ahead point is this near
    float targetSpeed = 80;                      ///< km/h, where the road goes straight on
    float wait = 0;                              ///< s that a passing car stands still

    // Derived, when the lane is updated
    Vec3 waypointPosition;
    Ref<Flox_Lane> connectedLane;
    int index = 0;
    bool firstWaypoint = false, lastWaypoint = false;
    float desiredSpeedForNextWaypoint = 50, desiredSpeedForInterConnectionWaypoint = 50;  ///< km/h
    float distanceToNextWaypoint = 0, distanceToInterConnectionWaypoint = 0;              ///< m
    float angleToNextWaypoint = 0, angleToInterConnectionWaypoint = 0;                    ///< degrees

    void UpdateWaypoint();

    void OnFieldsWritten() override;
    FIELDS(nextWaypoint, previousWaypoint, interConnectionWaypoint, radius, targetSpeed, wait, waypointPosition,
           connectedLane, index, firstWaypoint, lastWaypoint, desiredSpeedForNextWaypoint,
           desiredSpeedForInterConnectionWaypoint, distanceToNextWaypoint, distanceToInterConnectionWaypoint,
           angleToNextWaypoint, angleToInterConnectionWaypoint)
};
