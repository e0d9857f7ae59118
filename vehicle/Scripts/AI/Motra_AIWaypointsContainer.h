#pragma once

#include "vehicle/Scripts/AI/Motra_Waypoint.h"

/// A closed route: the waypoints below its object, in order. The last leads back to the first.
class Motra_AIWaypointsContainer : public Motra_GenericComponent {
    COMPONENT(Motra_AIWaypointsContainer, Motra_GenericComponent)
public:
    std::vector<Ref<Motra_Waypoint>> waypoints;  ///< an entry is empty once its waypoint is destroyed
    float splineTension = 0.5f;

    /// Collects them again, inactive ones too.
    void GetAllWaypoints();
    /// For builders: appends a waypoint on a new child.
    Motra_Waypoint& AddWaypoint(Vec3 position);
    /// The curve from `p1` (t = 0) to `p2` (t = 1).
    Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) const;

    /// The nearest waypoint ahead of that pose, else the nearest of all; 0 if there is none.
    int Closest(const Pose& from) const;
    /// The first waypoint from `index` on that is at least `reach` away, looking once round at most.
    int FirstUnreached(int index, Vec3 position, float reach) const;
    /// The point that far along the line from `start` through waypoint `index` and on, once round at most.
    Vec3 PointAlong(Vec3 start, int index, float distance) const;

    FIELDS(waypoints, splineTension)

private:
    void OnCreate() override { GetAllWaypoints(); }
    int Count() const { return static_cast<int>(waypoints.size()); }
    int Wrapped(int index) const { return Count() ? (index % Count() + Count()) % Count() : 0; }
};
