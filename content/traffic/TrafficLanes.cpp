#include "content/traffic/TrafficLanes.h"

#include "content/traffic/TrafficPlan.h"
#include "engine/scene/SceneObject.h"
#include "traffic/Scripts/Flox.h"
#include "traffic/Scripts/Flox_Lane.h"
#include "traffic/Scripts/Flox_Waypoint.h"

using namespace Polylines;

namespace {

constexpr float kRadius = 1.5f;
constexpr float kForkDistance = 36, kApproachDistance = 22;  // m before the junction
/// A car settles at about this share of a waypoint's target speed.
constexpr float kCruiseShare = 0.8f;

Flox_Lane& AddLane(const Polyline& points, float speed, bool forBuses) {
    Flox_Lane& lane = Flox::CreateNewLaneWithWaypoints(points, kRadius, speed / kCruiseShare);
    lane.supportedBus = lane.supportedHeavy = forBuses;
    return lane;
}

class LaneBuilder {
public:
    explicit LaneBuilder(const RoadGraph& graph) : graph_(graph) {
        for (const RoadGraph::Lane& lane : graph.lanes) {
            const Polyline open = Slice(lane.points, 0, LengthOf(lane.points) - ForkDistance(lane));
            lanes_.push_back(&AddLane(Resampled(open, plan_.spacing), RoadOf(lane).profile.speed, IsWide(lane)));
        }
    }

    /// The first way is the one that a car takes unless it turns off at one of the lane's last waypoints.
    void AddWaysOn(int index) {
        std::vector<int> turns = graph_.lanes[index].turns;
        std::erase_if(turns, [this](int turn) { return !IsAllowed(graph_.turns[turn]); });
        // A lane whose every way on is a left turn off a main road takes them all, as it cannot stop there.
        if (turns.empty()) turns = graph_.lanes[index].turns;
        const auto& waypoints = lanes_[index]->waypoints;
        waypoints.back()->nextWaypoint = &AddWay(graph_.turns[turns.front()]);
        for (size_t i = 1; i < turns.size() && i <= waypoints.size(); ++i)
            waypoints[waypoints.size() - i]->interConnectionWaypoint = &AddWay(graph_.turns[turns[i]]);
    }

    void AddBusStop(Vec3 place) {
        constexpr float kRoomToPullIn = 12;  // m
        const int index = graph_.LaneNear(place);
        const Vec3 ahead = Ahead(graph_.LanePoseNear(place));
        const auto along = [&](const Flox_Waypoint* waypoint) {
            return Dot(waypoint->Object().Position() - place, ahead);
        };

        Flox_Waypoint* exit = lanes_[index]->waypoints.front();
        while (along(exit->nextWaypoint) < -kRoomToPullIn) exit = exit->nextWaypoint;
        Flox_Waypoint* entry = exit;
        while (along(entry) < kRoomToPullIn) entry = entry->nextWaypoint;

        Flox_Lane& lane = AddLane({place}, plan_.turnSpeed, true);
        lane.supportedLight = lane.supportedMedium = lane.supportedHeavy = lane.supportedSedan = false;
        lane.supportedExotic = lane.supportedVan = lane.supportedPolice = false;
        Flox_Waypoint& stop = *lane.waypoints.front();
        stop.wait = plan_.busStopWait;
        stop.nextWaypoint = entry;
        exit->interConnectionWaypoint = &stop;
    }

private:
    const RoadGraph::Road& RoadOf(const RoadGraph::Lane& lane) const { return graph_.roads[lane.road]; }
    /// Short roads, as a dead end's, fork nearer their end, and leave some of their lane open before.
    static float ForkDistance(const RoadGraph::Lane& lane) {
        return std::min(kForkDistance, LengthOf(lane.points) * 0.8f);
    }
    bool IsWide(const RoadGraph::Lane& lane) const { return RoadOf(lane).roadClass != RoadClass::Street; }

    /// A street gives way to a greater road, and where two streets meet one of them does.
    bool HasStopSign(const RoadGraph::Lane& lane) const {
        const RoadGraph::Junction& junction = graph_.junctions[lane.to];
        if (junction.hasLights || IsWide(lane)) return false;
        const auto rank = [&](const RoadGraph::Arm& arm) {
            const auto arms = std::ranges::count(junction.arms, arm.phase, &RoadGraph::Arm::phase);
            return std::tuple(graph_.roads[arm.road].roadClass, arms, arm.phase);
        };
        const RoadGraph::Arm& own = *std::ranges::find(junction.arms, lane.road, &RoadGraph::Arm::road);
        return rank(own) < rank(std::ranges::max(junction.arms, {}, rank));
    }

    /// Drivers do not wait for a gap, so turning left across a main road's oncoming traffic would jam the junction.
    bool IsAllowed(const RoadGraph::Turn& turn) const {
        const RoadGraph::Lane& from = graph_.lanes[turn.from];
        return turn.kind != RoadGraph::Turn::Kind::Left || !IsWide(from) || from.turns.size() == 1;
    }

    float SpeedThrough(const RoadGraph::Turn& turn) const {
        const RoadGraph::Lane& from = graph_.lanes[turn.from];
        if (turn.kind != RoadGraph::Turn::Kind::Straight) return plan_.turnSpeed;
        return graph_.junctions[from.to].hasLights ? RoadOf(from).profile.speed : plan_.crossingSpeed;
    }

    /// The approach and the crossing are two lanes, so that the crossing's first waypoint faces into the turn and
    /// sets off the indicator.
    Flox_Waypoint& AddWay(const RoadGraph::Turn& turn) {
        const RoadGraph::Lane& from = graph_.lanes[turn.from];
        const bool forBuses = IsWide(from) && IsWide(graph_.lanes[turn.to]);
        const float speed = SpeedThrough(turn), length = LengthOf(turn.points);
        Flox_Lane& approach = AddApproach(from, speed, forBuses);
        // Round a dead end's circle the car turns by half a circle: in more steps, each a bend it can keep speed in.
        const int steps = turn.kind == RoadGraph::Turn::Kind::Round ? 6 : 3;
        Polyline across;
        for (int i = 1; i < steps; ++i) across.push_back(At(turn.points, length * i / steps).position);
        Flox_Lane& crossing = AddLane(across, speed, forBuses);
        approach.waypoints.back()->nextWaypoint = crossing.waypoints.front();
        crossing.waypoints.back()->nextWaypoint = lanes_[turn.to]->waypoints.front();
        return *approach.waypoints.front();
    }

    Flox_Lane& AddApproach(const RoadGraph::Lane& from, float speed, bool forBuses) {
        const auto before = [&](float distance) { return At(from.points, LengthOf(from.points) - distance).position; };
        const bool stops = HasStopSign(from);
        Polyline points{before(ForkDistance(from) * kApproachDistance / kForkDistance), before(0)};
        if (stops) points.insert(points.begin() + 1, before(RoadGraph::kStopLineSetback));

        Flox_Lane& lane = AddLane(points, stops ? plan_.turnSpeed : speed, forBuses);
        Flox_Waypoint& first = *lane.waypoints.front();
        first.targetSpeed = (first.targetSpeed + RoadOf(from).profile.speed / kCruiseShare) / 2;
        if (stops) lane.waypoints[1]->wait = plan_.stopSignWait;
        return lane;
    }

    const RoadGraph& graph_;
    const TrafficPlan::Lanes& plan_ = TrafficPlan::Get().lanes;
    std::vector<Flox_Lane*> lanes_;  ///< by the graph's index
};

}  // namespace

void AddTrafficLanes(const RoadGraph& graph, Vec3 busStop) {
    LaneBuilder builder(graph);
    for (int lane = 0; lane < std::ssize(graph.lanes); ++lane) builder.AddWaysOn(lane);
    builder.AddBusStop(busStop);
}
