/*
 * Tests the road graph of the registered city as geometry and as a network. Lanes and turns are
 * joined into polylines whose gaps, bends and lengths are measured, and junctions are checked for
 * stop lines and signal phases. Areas and distances then show that roads, blocks and yards fit
 * together.
 */
#include "content/city/RoadGraph.h"

#include <gtest/gtest.h>

#include <set>

#include "content/city/City.h"
#include "content/city/CitySites.h"
#include "tests/content/RoadReach.h"
#include "tests/kit/TestWorld.h"

using namespace Polylines;

namespace {

struct RoadGraphTest : testing::Test {
    RoadGraphTest() { RegisterCity(); }

    // Members are built before the constructor's body runs, so the city is registered with this
    // world already in place.
    TestWorld world;
};

// The largest change of direction between neighbouring segments; a line of fewer than three points
// has none and gives 0.
float SharpestBend(const Polyline& line) {
    float sharpest = 0;
    for (size_t i = 2; i < line.size(); ++i)
        sharpest = std::max(sharpest, Angle(line[i - 1] - line[i - 2], line[i] - line[i - 1]));
    return sharpest;
}

TEST_F(RoadGraphTest, NoLaneIsADeadEndAndEveryRoadCanBeReachedBothWays) {
    ExpectEveryRoadReachedBothWays(RoadGraph::OfCity(), "the shipped city");
}

TEST_F(RoadGraphTest, TurnsJoinTheirLanesWithoutAKink) {
    const RoadGraph& graph = RoadGraph::OfCity();
    for (const RoadGraph::Turn& turn : graph.turns) {
        Polyline way = graph.lanes[turn.from].points;
        EXPECT_LT(Distance(way.back(), turn.points.front()), 0.01f);
        EXPECT_LT(Distance(turn.points.back(), graph.lanes[turn.to].points.front()), 0.01f);
        // Lane, turn and next lane become one line, so the bend check also covers both joints.
        Extend(way, turn.points);
        Extend(way, graph.lanes[turn.to].points);
        EXPECT_LT(SharpestBend(way), 25);
    }
}

TEST_F(RoadGraphTest, TrafficKeepsRightAndCrossingStreamsNeverShareAPhase) {
    const RoadGraph& graph = RoadGraph::OfCity();
    // Grand Parade runs east and west along z = 1070.
    EXPECT_GT(Ahead(graph.LanePoseNear({1150, 0, 1066})).x, 0.99f);
    EXPECT_LT(Ahead(graph.LanePoseNear({1150, 0, 1074})).x, -0.99f);
    for (const RoadGraph::Junction& junction : graph.junctions) {
        for (const RoadGraph::Arm& arm : junction.arms) {
            EXPECT_LT(DistanceTo(graph.lanes[arm.lanesIn[0]].points, arm.stopLine.position), 2);
            // In the stop line's own frame the junction must lie ahead, which fails if the line
            // faces away from it.
            EXPECT_GT(arm.stopLine.ToLocal(junction.position).z, 0);
            for (const RoadGraph::Arm& other : junction.arms)
                EXPECT_EQ(arm.phase == other.phase, std::abs(Dot(Ahead(arm.mouth), Ahead(other.mouth))) > 0.8f);
        }
    }
}

TEST_F(RoadGraphTest, RoutesTakeTheShortWayAndLoopsClose) {
    const RoadGraph& graph = RoadGraph::OfCity();
    const int a = graph.JunctionNear({1090, 0, 950}), b = graph.JunctionNear({1210, 0, 950});
    const int c = graph.JunctionNear({1210, 0, 1190}), d = graph.JunctionNear({1090, 0, 1190});
    // The junctions lie 120 m apart in x and 240 m in z; the 40 m taken off allows for cut
    // corners.
    EXPECT_NEAR(LengthOf(graph.Route({a, c})), 120 + 240 - 40, 15);

    const Polyline lap = graph.Route({a, b, c, d, a});
    EXPECT_LT(Distance(lap.front(), lap.back()), 0.01f);
    EXPECT_NEAR(LengthOf(lap), 2 * (120 + 240) - 25, 10);
    EXPECT_LT(SharpestBend(lap), 25);
    // Straight there and back would be about 240 m, while a lap of a 120 m square block is 480 m
    // before its corners are cut.
    EXPECT_NEAR(LengthOf(graph.Route({a, b, a})), 4 * 120 - 25, 10) << "round a block, not back the same way";
}

TEST_F(RoadGraphTest, RoadsAndBlocksTileTheGroundInsideTheRing) {
    const RoadGraph& graph = RoadGraph::OfCity();
    const Shared<Mesh> surface = graph.Surface();
    double area = 0;
    for (size_t i = 0; i < surface->indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return surface->positions[surface->indices[i + n]]; };
        const float triangle = Area({corner(0), corner(1), corner(2)});
        // Checked for each triangle, since a reversed one would subtract its area and could hide
        // an overlap in the sum.
        EXPECT_GT(triangle, 0);
        area += triangle;
    }
    for (const Polyline& block : graph.blocks) area += Area(block);
    // The outer kerb winds opposite to the blocks, hence the minus sign. A gap lowers the sum and
    // an overlap raises it.
    EXPECT_NEAR(area, -Area(graph.outerKerb), 5);
}

TEST_F(RoadGraphTest, YardsLieOffTheRoads) {
    // Outlines are resampled so that a road crossing the middle of a long side is noticed, not
    // just one near a corner.
    for (const Plot& yard : CitySites::OfCity().Yards())
        for (const RoadGraph::Road& road : RoadGraph::OfCity().roads)
            for (Vec3 point : Resampled(yard.Outline(), 4))
                ASSERT_GT(DistanceTo(road.centreLine, point), road.profile.width / 2 + 2) << road.street;
}

}  // namespace
