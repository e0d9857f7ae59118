#pragma once

#include "game/Scripts/Base/AOstrel_Component.h"

class Motra_AIWaypointsContainer;

/// Measures how much of a race's path its car has covered, waypoint by waypoint.
class Ostrel_RacePositioner : public AOstrel_Component {
    COMPONENT(Ostrel_RacePositioner, AOstrel_Component)
public:
    Ref<Motra_AIWaypointsContainer> waypointPath;
    float detectionRadiusMultiplier = 1;  ///< a waypoint is passed within this many average segments
    bool strictWaypointChecking = true;   ///< skipping waypoints earns nothing
    int maxWaypointsSkipAllowed = 0;

    Ref<SceneObject> currentWaypoint;  ///< the next to reach
    int currentWaypointIndex = 0;
    float totalDistance = 0;               ///< m, of the segments that end at the passed waypoints
    std::vector<float> waypointDistances;  ///< m from each waypoint to the next, and from the last to the first
    float averageWaypointDistance = 20;    ///< m
    float curDistance = 0;                 ///< m to the current waypoint
    int lastPassedWaypointIndex = -1;
    bool pathAssigned = false;

    bool IsValid() const { return pathAssigned && currentWaypoint && WaypointCount() > 0; }
    /// False, with a warning, for a path that cannot be followed.
    bool ConfigurePath(Motra_AIWaypointsContainer* path);
    void CalculateWaypointDistances();
    /// Heads for it, as if the one before had been passed.
    void GetClosestWaypoint();
    /// Heads for that later waypoint, with those before it counted as passed.
    void SkipTo(int index);

    FIELDS(waypointPath, detectionRadiusMultiplier, strictWaypointChecking, maxWaypointsSkipAllowed, currentWaypoint,
           currentWaypointIndex, totalDistance, waypointDistances, averageWaypointDistance, curDistance,
           lastPassedWaypointIndex, pathAssigned)

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { ForgetProgress(); }

    int WaypointCount() const;
    /// Null for one that has been destroyed.
    SceneObject* WaypointAt(int index) const;
    void ForgetProgress();
    bool CheckPath();
    bool RecalculateWaypointDistances();
    bool ReachesCurrentWaypoint();
    void PassCurrentWaypoint();
};
