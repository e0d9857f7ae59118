/*
 * Keeps a route's waypoints and answers where on it a vehicle is and where it should head.
 * Searches wrap round the end of the list, skip destroyed entries and stop after one round, so an
 * empty or fully destroyed route cannot trap them.
 */
#include "vehicle/Scripts/AI/Motra_AIWaypointsContainer.h"

void Motra_AIWaypointsContainer::GetAllWaypoints() {
    const auto found = Object().GetAllInChildren<Motra_Waypoint>(Search::InactiveToo);
    waypoints.assign(found.begin(), found.end());
}

Motra_Waypoint& Motra_AIWaypointsContainer::AddWaypoint(Vec3 position) {
    // The count is read before the append, so the number in the name is the new waypoint's index.
    SceneObject& point = Object().AddChild(fmt::format("Waypoint_{}", Count()), Object().ToLocal(position));
    return *waypoints.emplace_back(&point.Add<Motra_Waypoint>());
}

Vec3 Motra_AIWaypointsContainer::CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) const {
    const Vec3 square = 2.f * p0 - 5.f * p1 + 4.f * p2 - p3, cube = 3.f * p1 - p0 - 3.f * p2 + p3;
    // At the default tension of 0.5 the curve passes through both end points; another value scales
    // the whole result.
    return splineTension * (2.f * p1 + (p2 - p0 + (square + cube * t) * t) * t);
}

int Motra_AIWaypointsContainer::Closest(const Pose& from) const {
    int closest = 0;
    std::pair<bool, float> best{true, INFINITY};  // behind, then distance
    for (int i = 0; i < Count(); ++i) {
        if (!waypoints[i]) continue;
        const Vec3 offset = from.ToLocal(waypoints[i]->Object().Position());
        // False sorts before true, so a waypoint ahead beats a nearer one behind.
        if (const std::pair rank{offset.z <= 0, Length(offset)}; rank < best) {
            best = rank;
            closest = i;
        }
    }
    return closest;
}

int Motra_AIWaypointsContainer::FirstUnreached(int index, Vec3 position, float reach) const {
    index = Wrapped(index);
    for (int tried = 0; tried < Count(); ++tried, index = Wrapped(index + 1))
        if (waypoints[index] && Distance(waypoints[index]->Object().Position(), position) >= reach) break;
    // If every waypoint is within reach, this is the starting index again.
    return index;
}

Vec3 Motra_AIWaypointsContainer::PointAlong(Vec3 start, int index, float distance) const {
    for (int tried = 0; tried < Count() && distance > 0; ++tried) {
        const Motra_Waypoint* waypoint = waypoints[Wrapped(Wrapped(index) + tried)];
        if (!waypoint) continue;
        const Vec3 end = waypoint->Object().Position();
        const float length = Distance(start, end);
        // With 12 m to go and legs of 5 and 10 m, the point ends 7 m into the second leg.
        start = Approach(start, end, distance);
        distance -= length;
    }
    return start;
}
