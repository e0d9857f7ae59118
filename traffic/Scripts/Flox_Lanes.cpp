/*
 * Builds and edits lanes of waypoints. Two orders exist side by side: that of the sibling objects,
 * from which UpdateLane rebuilds the list, and the next and previous links, which it leaves alone.
 * An edit that should change the links must therefore do so itself, then call UpdateLane. First
 * and last are read from the list, so they are only as fresh as the last rebuild.
 */
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "traffic/Scripts/Flox.h"
#include "traffic/Scripts/Flox_Lane.h"
#include "traffic/Scripts/Flox_Waypoint.h"

namespace {

// Returns a copy without the null entries, so callers can use each element unchecked.
std::vector<Flox_Waypoint*> ExistingWaypoints(const Flox_Lane& lane) {
    std::vector<Flox_Waypoint*> existing(lane.waypoints.begin(), lane.waypoints.end());
    std::erase(existing, nullptr);
    return existing;
}

/// Either may be missing.
void Link(Flox_Waypoint* from, Flox_Waypoint* to) {
    // A null end clears one side only: with `to` null, `from` loses its next. Former neighbours
    // are not told and keep their own links.
    if (from) from->nextWaypoint = to;
    if (to) to->previousWaypoint = from;
}

Flox_Waypoint& AddWaypoint(SceneObject& parent, Vec3 position, float radius, float speed) {
    // The count is taken before the child is added, so the first one in an empty parent is
    // Waypoint0.
    SceneObject& object = parent.AddChild(fmt::format("Waypoint{}", parent.Children().size()));
    object.SetPosition(position);
    Flox_Waypoint& waypoint = object.Add<Flox_Waypoint>();
    waypoint.radius = radius;
    waypoint.targetSpeed = speed;
    return waypoint;
}

// Subdivide calls AddWaypoint directly instead, because its midpoints lie between waypoints that
// already have their height.
Flox_Waypoint& AddRaisedWaypoint(Flox_Lane& lane, Vec3 position, float radius, float speed) {
    return AddWaypoint(lane.Object(), position + kUp * Flox::kWaypointHeight, radius, speed);
}

void Subdivide(Flox_Waypoint& from, Flox_Waypoint& to, float longestGap) {
    const Vec3 start = from.Object().Position(), end = to.Object().Position();
    if (!(Length(Flat(end - start)) > longestGap)) return;
    Flox_Waypoint& middle = AddWaypoint(*from.Object().Parent(), (start + end) / 2.f, from.radius, from.targetSpeed);
    // A new child has to move up to just behind `from`, because ReOrderWaypoints later links by
    // sibling order.
    middle.Object().SetSiblingIndex(from.Object().SiblingIndex() + 1);
    Link(&from, &middle);
    Link(&middle, &to);
    // Each half is tested again: a gap of 45 with a limit of 20 is halved to 22.5, then to 11.25,
    // which adds three waypoints.
    Subdivide(from, middle, longestGap);
    Subdivide(middle, to, longestGap);
}

void Align(Flox_Lane& lane, int axis) {
    const std::vector<Flox_Waypoint*> waypoints = ExistingWaypoints(lane);
    float sum = 0;
    for (const Flox_Waypoint* waypoint : waypoints) sum += waypoint->Object().LocalPosition()[axis];
    for (const Flox_Waypoint* waypoint : waypoints) {
        Vec3 position = waypoint->Object().LocalPosition();
        // The mean is along the parent's axis, not the world's: 1, 2 and 6 all become 3. Dividing
        // inside the loop spares an empty lane a division by zero.
        position[axis] = sum / waypoints.size();
        waypoint->Object().SetLocalPosition(position);
    }
    lane.UpdateLane();
    Log::Info("Aligned all waypoints {} positions of the lane {}.", "XYZ"[axis], lane.Object().name);
}

}  // namespace

namespace Flox {

SceneObject& LaneContainer() {
    SceneObject& container = Container("Flox_Lanes");
    // A scaled container would stretch the lanes under it.
    if (container.LocalScale() != Vec3(1)) container.SetLocalScale(Vec3(1));
    return container;
}

Flox_Lane& CreateNewLane() {
    SceneObject& container = LaneContainer();
    return container.AddChild(fmt::format("Lane_{}", container.Children().size())).Add<Flox_Lane>();
}

Flox_Lane& CreateNewLaneWithWaypoints(std::span<const Vec3> positions, float radius, float speed) {
    Flox_Lane& lane = CreateNewLane();
    // The list is filled by hand because ReOrderWaypoints links from it before UpdateLane rebuilds
    // it.
    for (Vec3 position : positions) lane.waypoints.push_back(&AddRaisedWaypoint(lane, position, radius, speed));
    ReOrderWaypoints(lane);
    return lane;
}

// The new waypoint joins the end of the list but gets no links to its neighbours.
Flox_Waypoint& CreateNewWaypoint(Flox_Lane& lane, Vec3 position, float radius, float speed) {
    Flox_Waypoint& waypoint = AddRaisedWaypoint(lane, position, radius, speed);
    lane.UpdateLane();
    return waypoint;
}

Flox_Waypoint& CreatePreviousWaypoint(Flox_Lane& lane, Vec3 position, float radius, float speed) {
    Flox_Waypoint& waypoint = AddRaisedWaypoint(lane, position, radius, speed);
    // The list has not been rebuilt yet, so this is still the old first waypoint and not the new
    // one.
    if (Flox_Waypoint* first = FindFirstWaypointOfLane(lane)) {
        // Must come before the next link, which overwrites first->previousWaypoint. In a closed
        // circuit this ties the last waypoint to the new one, so the ring stays closed.
        Link(first->previousWaypoint, &waypoint);
        Link(&waypoint, first);
        // Takes the old first one's place among the siblings, so that UpdateLane lists the new one
        // ahead of it.
        waypoint.Object().SetSiblingIndex(first->Object().SiblingIndex());
    }
    lane.UpdateLane();
    return waypoint;
}

Flox_Waypoint& CreateNextWaypoint(Flox_Lane& lane, Vec3 position, float radius, float speed) {
    Flox_Waypoint& waypoint = AddRaisedWaypoint(lane, position, radius, speed);
    if (Flox_Waypoint* last = FindLastWaypointOfLane(lane)) {
        // Reads last->nextWaypoint before the next line replaces it, so whatever followed the lane
        // now follows the new waypoint.
        Link(&waypoint, last->nextWaypoint);
        Link(last, &waypoint);
    }
    lane.UpdateLane();
    return waypoint;
}

void AddWaypointsBetween(Flox_Waypoint& from, Flox_Waypoint& to, float minimumDistance) {
    Flox_Lane* lane = from.Object().GetInParents<Flox_Lane>(Search::InactiveToo);
    // A limit of zero or less would give Subdivide no useful point to stop at.
    if (!lane || !(minimumDistance > 0)) return;
    // Twice the minimum, so a gap is split only if both halves stay longer than it: with 10, a gap
    // of 20 stays whole.
    Subdivide(from, to, 2 * minimumDistance);
    // Needed first, as ReOrderWaypoints would otherwise link from a list without the new
    // waypoints.
    lane->UpdateLane();
    ReOrderWaypoints(*lane);
}

void ReOrderWaypoints(Flox_Lane& lane) {
    const std::vector<Flox_Waypoint*> waypoints = ExistingWaypoints(lane);
    // Only inner links are set. What leads into the first waypoint and out of the last survives,
    // including a closed circuit.
    for (size_t i = 1; i < waypoints.size(); ++i) Link(waypoints[i - 1], waypoints[i]);
    lane.UpdateLane();
}

// Sets only the place among the siblings; the links stay as they were until ReOrderWaypoints or
// another call sets them.
void InsertWaypoint(Flox_Lane& lane, Flox_Waypoint& waypoint, int index) {
    waypoint.Object().SetParent(&lane.Object());
    waypoint.Object().SetSiblingIndex(index);
    lane.UpdateLane();
    Log::Info("Inserted a new waypoint on lane {}.", lane.Object().name);
}

Flox_Waypoint* FindFirstWaypointOfLane(const Flox_Lane& lane) {
    const std::vector<Flox_Waypoint*> waypoints = ExistingWaypoints(lane);
    return waypoints.empty() ? nullptr : waypoints.front();
}

Flox_Waypoint* FindLastWaypointOfLane(const Flox_Lane& lane) {
    const std::vector<Flox_Waypoint*> waypoints = ExistingWaypoints(lane);
    return waypoints.empty() ? nullptr : waypoints.back();
}

void CloseCircuit(Flox_Lane& lane) {
    // A lone waypoint is linked to itself, and an empty lane is left as it is.
    Link(FindLastWaypointOfLane(lane), FindFirstWaypointOfLane(lane));
    lane.UpdateLane();
    Log::Info("Closed circuit of lane  {}.", lane.Object().name);
}

void BreakCircuit(Flox_Lane& lane) {
    // Two calls are needed, since each clears the link at one end only.
    Link(FindLastWaypointOfLane(lane), nullptr);
    Link(nullptr, FindFirstWaypointOfLane(lane));
    lane.UpdateLane();
    Log::Info("Breaked circuit of lane  {}.", lane.Object().name);
}

void ReverseCircuit(Flox_Lane& lane) {
    // Sending each child to the front in turn reverses them: A B C becomes B A C, then C B A. The
    // copy is needed because every move reorders the list being walked.
    for (SceneObject* child : std::vector(lane.Object().Children())) child->SetSiblingIndex(0);
    // The list still has the old order here, which does no harm, as each waypoint swaps only its
    // own two links.
    for (Flox_Waypoint* waypoint : ExistingWaypoints(lane))
        std::swap(waypoint->nextWaypoint, waypoint->previousWaypoint);
    lane.UpdateLane();
    Log::Info("Reversed lane  {}.", lane.Object().name);
}

void AlignX(Flox_Lane& lane) { Align(lane, 0); }
void AlignY(Flox_Lane& lane) { Align(lane, 1); }
void AlignZ(Flox_Lane& lane) { Align(lane, 2); }

}  // namespace Flox
