/*
 * Follows a car along a looped path and adds up the length of the segments it has completed. Each
 * frame CheckPath first makes the path, index and distance table usable, then
 * ReachesCurrentWaypoint tests the distance and heading, and PassCurrentWaypoint credits the
 * segment and moves on. The table must have one entry per waypoint, and it also sets the detection
 * radius through its average. GetClosestWaypoint picks the place to start from, and to resume from
 * after a shortcut.
 */
#include "game/Scripts/Missions/Ostrel_RacePositioner.h"

#include <numeric>

#include "game/Scripts/Ostrel.h"
#include "vehicle/Scripts/AI/Motra_AIWaypointsContainer.h"

int Ostrel_RacePositioner::WaypointCount() const { return waypointPath ? waypointPath->waypoints.size() : 0; }

// Does not check the path or the index: the caller makes sure that there is a path and that the
// index is below WaypointCount().
SceneObject* Ostrel_RacePositioner::WaypointAt(int index) const {
    const Motra_Waypoint* waypoint = waypointPath->waypoints[index];
    return waypoint ? &waypoint->Object() : nullptr;
}

bool Ostrel_RacePositioner::ConfigurePath(Motra_AIWaypointsContainer* path) {
    waypointPath = path;
    // Cleared first, so that the return value tells whether GetClosestWaypoint found something on
    // this path, not on the last one.
    pathAssigned = false;
    if (WaypointCount() > 0) {
        CalculateWaypointDistances();
        GetClosestWaypoint();
    }
    // CheckPath disables the component over an empty path, so a usable one has to switch it on
    // again.
    if (pathAssigned)
        SetEnabled(true);
    else if (!path)
        Ostrel::DebugLogWarning("ConfigurePath failed - null path provided for {}", Object().name);
    else if (WaypointCount() == 0)
        Ostrel::DebugLogWarning("ConfigurePath failed - path has no waypoints for {}", Object().name);
    else
        Ostrel::DebugLogWarning("ConfigurePath failed - could not find closest waypoint for {}", Object().name);
    return pathAssigned;
}

void Ostrel_RacePositioner::CalculateWaypointDistances() {
    const int count = WaypointCount();
    if (count == 0)
        return Ostrel::DebugLogError("Cannot calculate waypoint distances - waypoint path is not configured on {}",
                                     Object().name);
    waypointDistances.resize(count);
    for (int i = 0; i < count; ++i) {
        // Entry i runs from waypoint i to the next, and the last entry closes the loop. Four
        // waypoints on a 10 m square give four entries of 10 and an average of 10. A destroyed
        // waypoint makes the segments on both sides of it 0.
        const SceneObject *from = WaypointAt(i), *to = WaypointAt((i + 1) % count);
        waypointDistances[i] = from && to ? Distance(from->Position(), to->Position()) : 0;
    }
    averageWaypointDistance = std::reduce(waypointDistances.begin(), waypointDistances.end()) / count;
    Ostrel::DebugLog("Race Positioner on {} calculated {} waypoint distances. Average: {:.1f}m", Object().name, count,
                     averageWaypointDistance);
}

void Ostrel_RacePositioner::GetClosestWaypoint() {
    currentWaypoint = nullptr;
    currentWaypointIndex = -1;
    float nearest = INFINITY;
    for (int i = 0; i < WaypointCount(); ++i) {
        // A destroyed waypoint is infinitely far, so it is never chosen. Of two equally near ones,
        // the lower index wins.
        const float distance = WaypointAt(i) ? Distance(WaypointAt(i)->Position(), Object().Position()) : INFINITY;
        if (distance >= nearest) continue;
        nearest = distance;
        currentWaypoint = WaypointAt(i);
        currentWaypointIndex = i;
    }

    pathAssigned = currentWaypointIndex >= 0;
    if (pathAssigned)
        lastPassedWaypointIndex = currentWaypointIndex - 1;
    else if (!waypointPath)
        Ostrel::DebugLogError("Waypoint Path is not selected on the {}. Can't get the closest waypoint...",
                              Object().name);
    else if (WaypointCount() == 0)
        Ostrel::DebugLogError("Waypoint Path has no waypoints on {}", Object().name);
    else
        Ostrel::DebugLogError("Could not find valid closest waypoint on {}", Object().name);
}

void Ostrel_RacePositioner::SkipTo(int index) {
    const int count = WaypointCount();
    // An index past the end, or a table that no longer fits the path, leaves the progress as it
    // was.
    if (index >= count || std::ssize(waypointDistances) != count) return;
    // Credits the segment ending at each waypoint passed over. With 10 waypoints, going from 2 to
    // 4 adds entries 1 and 2, which end at waypoints 2 and 3. An index of -1 counts from 0.
    for (int passed = std::max(currentWaypointIndex, 0); passed < index; ++passed)
        totalDistance += waypointDistances[(passed + count - 1) % count];
    lastPassedWaypointIndex = index - 1;
    currentWaypointIndex = index;
    currentWaypoint = WaypointAt(index);
}

// The path, its table and pathAssigned stay; only the progress along them is dropped.
void Ostrel_RacePositioner::ForgetProgress() {
    currentWaypointIndex = 0;
    totalDistance = curDistance = 0;
    lastPassedWaypointIndex = -1;
}

void Ostrel_RacePositioner::OnEnable() {
    ForgetProgress();
    if (!waypointPath) return;
    CalculateWaypointDistances();
    GetClosestWaypoint();
}

void Ostrel_RacePositioner::OnFrame() {
    // The order matters: ReachesCurrentWaypoint uses the waypoint without a null check, relying on
    // CheckPath having returned true.
    if (CheckPath() && ReachesCurrentWaypoint()) PassCurrentWaypoint();
}

bool Ostrel_RacePositioner::CheckPath() {
    if (!waypointPath) {
        // The flag is cleared as it is read, so a missing path is logged once and not every frame.
        if (std::exchange(pathAssigned, false))
            Ostrel::DebugLogError("Waypoint Path is not selected for {}!", Object().name);
        currentWaypointIndex = -1;
        return false;
    }
    if (WaypointCount() == 0) {
        Ostrel::DebugLogError("No waypoints in waypointPath for {}!", Object().name);
        SetEnabled(false);
        return false;
    }
    // Passing the last waypoint leaves the index equal to the count; here it wraps to 0 for the
    // next lap.
    if (currentWaypointIndex < 0 || currentWaypointIndex >= WaypointCount()) currentWaypointIndex = 0;
    if (std::ssize(waypointDistances) != WaypointCount()) return RecalculateWaypointDistances();
    if (WaypointAt(currentWaypointIndex)) return true;
    Ostrel::DebugLogError("Waypoint at index {} is null for {}!", currentWaypointIndex, Object().name);
    currentWaypointIndex = 0;
    return false;
}

/// The path has been edited since the table was made, and a pass would be credited with the wrong segment.
bool Ostrel_RacePositioner::RecalculateWaypointDistances() {
    const int count = WaypointCount();
    const int previous = (currentWaypointIndex + count - 1) % count;
    if (!waypointDistances.empty() && previous >= std::ssize(waypointDistances))
        Ostrel::DebugLogError("prevIndex out of bounds in RacePositioner for {}! Recalculating distances.",
                              Object().name);
    CalculateWaypointDistances();
    // Gives false so that this frame passes nothing; the next one starts with a table that fits.
    return false;
}

bool Ostrel_RacePositioner::ReachesCurrentWaypoint() {
    currentWaypoint = WaypointAt(currentWaypointIndex);
    const Vec3 way = currentWaypoint->Position() - Object().Position();
    curDistance = Length(way);
    // With an average of 20 m and a multiplier of 1, the waypoint counts from 20 m away, but only
    // while it lies ahead of the car. curDistance is updated either way.
    return curDistance <= averageWaypointDistance * detectionRadiusMultiplier && Dot(way, Object().Forward()) > 0;
}

void Ostrel_RacePositioner::PassCurrentWaypoint() {
    const int count = WaypointCount();
    // Waypoints between the expected one and this one, around the loop. With 10 waypoints and 3
    // passed last, reaching 4 gives 0 and reaching 6 gives 2; after 9, reaching 0 gives 0.
    const int skipped = (count + currentWaypointIndex - (lastPassedWaypointIndex + 1) % count) % count;
    if (strictWaypointChecking && lastPassedWaypointIndex != -1 && skipped > maxWaypointsSkipAllowed) {
        Ostrel::DebugLogWarning(
            "Vehicle {} skipped {} waypoints! Possible shortcut detected. Resetting to closest waypoint.",
            Object().name, skipped);
        // Leaves before anything is credited, and sets the last passed waypoint to fit the new
        // target.
        return GetClosestWaypoint();
    }
    // The segment that ends at this waypoint: for waypoint 0 of 10 that is entry 9, the one
    // closing the loop.
    totalDistance += waypointDistances[(currentWaypointIndex + count - 1) % count];
    lastPassedWaypointIndex = currentWaypointIndex++;
    // Or it would count as right at its next waypoint for a frame, and jump the ranking.
    if (const SceneObject* next = WaypointAt(currentWaypointIndex % count))
        curDistance = Distance(next->Position(), Object().Position());
}
