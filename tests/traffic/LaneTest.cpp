/*
 * Checks the tools that build and edit lanes. Each edit must keep three things in step: the order
 * of the waypoints, their links both ways, and the way they face. Walk follows the links and not
 * the list, so a waypoint left out of the chain shows up.
 */
#include "tests/traffic/TrafficTest.h"

using testing::ElementsAre;

namespace {

using LaneTest = TrafficTest;

/// The z of each waypoint, by its links from the first; a circuit ends on its first again.
std::vector<float> Walk(const Flox_Lane& lane) {
    const Flox_Waypoint* first = Flox::FindFirstWaypointOfLane(lane);
    std::vector<float> places{first->waypointPosition.z};
    for (const Flox_Waypoint* at = first; at->nextWaypoint;) {
        // Each step also proves the link back, so every walk tests both directions.
        EXPECT_EQ(at->nextWaypoint->previousWaypoint.Get(), at);
        at = at->nextWaypoint;
        places.push_back(at->waypointPosition.z);
        if (at == first) break;
    }
    return places;
}

TEST_F(LaneTest, ABendLowersTheSpeedTowardsTheNextWaypoint) {
    const Vec3 points[] = {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {10, 0, 20}, {5, 0, 20}};
    const auto& waypoints = Flox::CreateNewLaneWithWaypoints(points, 2, 80).waypoints;
    // The speed falls evenly with the bend at a waypoint: straight on keeps 80, the right angle at
    // the third point gives 80 * (1 - 90 / 180) = 40, and the full turn back at the fourth gives
    // 0.
    EXPECT_NEAR(waypoints[1]->desiredSpeedForNextWaypoint, 80, 0.1f);
    EXPECT_NEAR(waypoints[2]->desiredSpeedForNextWaypoint, 40, 0.1f);
    EXPECT_NEAR(waypoints[3]->desiredSpeedForNextWaypoint, 0, 0.1f);
    EXPECT_TRUE(waypoints[0]->firstWaypoint && waypoints[4]->lastWaypoint && !waypoints[3]->lastWaypoint);
    EXPECT_EQ(waypoints[3]->Object().Path(), "Flox_Lanes/Lane_0/Waypoint3");
}

TEST_F(LaneTest, EditingKeepsOrderAndLinksTogether) {
    Flox_Lane& lane = AddLane({}, {0, 0, 20});
    for (float distance : {0.f, -1.f, 3.f}) Flox::AddWaypointsBetween(*lane.waypoints[0], *lane.waypoints[1], distance);
    EXPECT_THAT(Walk(lane), ElementsAre(0, 5, 10, 15, 20));

    Flox::CloseCircuit(lane);
    Flox::CreateNextWaypoint(lane, {3, 0, 30}, 1, 50);
    Flox::CreatePreviousWaypoint(lane, {4, 0, -10}, 1, 50);
    // The circuit was closed before these two were added, so they must go in at the seam: 30
    // follows 20 and leads to -10, which ends the walk.
    EXPECT_THAT(Walk(lane), ElementsAre(-10, 0, 5, 10, 15, 20, 30, -10));

    Flox::BreakCircuit(lane);
    Flox::ReverseCircuit(lane);
    Flox::AlignX(lane);
    EXPECT_THAT(Walk(lane), ElementsAre(30, 20, 15, 10, 5, 0, -10));
    // Aligning takes the mean: of seven waypoints five have x = 0, one 3 and one 4, so 7 / 7 = 1.
    EXPECT_FLOAT_EQ(lane.waypoints[0]->waypointPosition.x, 1);
    EXPECT_NEAR(lane.waypoints[0]->Object().Forward().z, -1, 1e-4f);
}

}  // namespace
