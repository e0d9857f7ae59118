/*
 * Answers questions about a finished road graph without changing it: what lies nearest to a place,
 * how to drive through a list of junctions, and what surface to draw. A route is found leg by leg
 * as a list of roads, whose spans are then joined by curves across the junctions.
 */
#include <queue>

#include "content/city/RoadGraph.h"
#include "content/kit/MeshBuilder.h"

using namespace Polylines;

int RoadGraph::JunctionNear(Vec3 point) const {
    const auto distance = [&](const Junction& junction) { return Distance(junction.position, point); };
    return std::ranges::min_element(junctions, {}, distance) - junctions.begin();
}

// Measures to the lanes' own lines, which stop at the junctions' edges, so a place in the middle
// of a crossing gets a lane that starts or ends there.
int RoadGraph::LaneNear(Vec3 point) const {
    const auto distance = [&](const Lane& lane) { return DistanceTo(lane.points, point); };
    return std::ranges::min_element(lanes, {}, distance) - lanes.begin();
}

Pose RoadGraph::LanePoseNear(Vec3 point) const {
    const Polyline& lane = lanes[LaneNear(point)].points;
    return At(lane, NearestAlong(lane, point));
}

std::vector<int> RoadGraph::ShortestRoads(int from, int to, std::array<int, 2> closedRoads) const {
    // Searching from the goal leaves each junction with the road to take from it.
    using Step = std::tuple<float, int, int>;
    // Smallest distance on top. Each search empties it, so a second one can start afresh.
    std::priority_queue<Step, std::vector<Step>, std::greater<>> open;
    std::map<int, int> roadToTake;
    const auto search = [&](std::array<int, 2> closed) {
        roadToTake.clear();
        for (open.push({0, to, -1}); !open.empty();) {
            const auto [distance, junction, road] = open.top();
            open.pop();
            // The first time a junction comes up is by its shortest way, and longer ones are
            // dropped here.
            if (!roadToTake.emplace(junction, road).second) continue;
            for (const Arm& arm : junctions[junction].arms)
                if (std::ranges::count(closed, arm.road) == 0)
                    open.push(
                        {distance + LengthOf(roads[arm.road].centreLine), OtherEnd(arm.road, junction), arm.road});
        }
    };
    search(closedRoads);
    // If the closed roads cut off the start, both are opened again, as -1 matches no road.
    if (!roadToTake.contains(from)) search({-1, -1});
    std::vector<int> way;
    // Empty if start and goal are the same. `at` throws if no road leads to the goal.
    for (int at = from; at != to; at = OtherEnd(way.back(), at)) way.push_back(roadToTake.at(at));
    return way;
}

Polyline RoadGraph::Route(const std::vector<int>& stops) const {
    Polyline route;
    // Across the junction that `next` leaves, or round it where the way goes back as it came, as out of a dead end.
    const auto crossTo = [&](int junction, const Polyline& next) {
        if (route.empty()) return;
        const Pose end = EndOf(route), start = At(next, 0);
        constexpr float kSharpest = 150;  // degrees that a fillet across a junction turns
        Extend(route,
               Angle(Ahead(end), Ahead(start)) > kSharpest ? TurnRound(junction, end, start) : Fillet(end, start));
    };
    // -1 stands for no road yet, which closes nothing.
    int firstRoad = -1, lastRoad = -1;
    for (size_t i = 1; i < stops.size(); ++i) {
        int junction = stops[i - 1];
        // Closing the road just driven prevents a U-turn at a stop. A leg back to the first stop
        // also avoids the road the route set out on, or closing the loop would need one there.
        for (int road : ShortestRoads(junction, stops[i], {lastRoad, stops[i] == stops[0] ? firstRoad : -1})) {
            if (route.empty()) firstRoad = road;
            lastRoad = road;
            const Polyline span = SpanFrom(junction, road);
            crossTo(junction, span);
            Extend(route, span);
            junction = OtherEnd(road, junction);
        }
    }
    // The curve back to the start makes the route end on its first point.
    if (!route.empty() && stops.front() == stops.back()) crossTo(stops.front(), route);
    return route;
}

Shared<Mesh> RoadGraph::Surface() const {
    MeshBuilder surface;
    for (const Road& road : roads) {
        // Both sides have a point for each point of the span, so equal indices lie opposite each
        // other.
        const Polyline left = Offset(road.span, -road.profile.width / 2);
        const Polyline right = Offset(road.span, road.profile.width / 2);
        for (size_t i = 1; i < left.size(); ++i) surface.Quad(left[i - 1], left[i], right[i], right[i - 1]);
    }
    for (const Junction& junction : junctions) {
        // Starting from the last corner's end makes the fan go all the way round, with one
        // triangle across each arm's mouth between the corners.
        Vec3 previous = junction.arms.back().corner.back();
        for (const Arm& arm : junction.arms)
            for (Vec3 point : arm.corner) surface.Triangle(junction.position, std::exchange(previous, point), point);
    }
    return surface.Build();
}
