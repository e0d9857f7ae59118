/*
 * Checks path planning over street grids, an open yard and a ring road. Lay gives the ground a
 * fresh mesh, and Plan sets the agent's goal and position and returns the corners of its path,
 * start and end included. The agent carries its path and its search count from one Plan to the
 * next, so calls within a test build on each other. The free functions measure a path's length and
 * its least distance from the kerbs.
 */
#include <gmock/gmock.h>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGround.h"
#include "tests/engine/navigation/StreetGrid.h"
#include "tests/kit/TestWorld.h"

namespace {

class Navigation : public testing::Test, public TestWorld {
protected:
    void Lay(const StreetGrid& streets) { ground.mesh = std::make_shared<NavMesh>(streets.mesh); }

    const std::vector<Vec3>& Plan(Vec3 from, Vec3 to) {
        agent.SetDestination(to);
        agent.SetPosition(from);
        return agent.Corners();
    }

    NavGround& ground = SceneObject::Create("Ground").Add<NavGround>();
    NavAgent& agent = SceneObject::Create("Agent").Add<NavAgent>();
};

float LengthOf(const std::vector<Vec3>& line) {
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i) length += Distance(line[i - 1], line[i]);
    return length;
}

/// The least of `measure` along the line.
float LeastAlong(const std::vector<Vec3>& line, float (*measure)(Vec3)) {
    // Needs a line with at least one point; the loop below then samples its legs every 0.25 m.
    float least = measure(line[0]);
    for (size_t i = 1; i < line.size(); ++i)
        for (Vec3 at = line[i - 1]; at != line[i]; at = Approach(at, line[i], 0.25f))
            least = std::min(least, measure(at));
    return least;
}

float DistanceToBlock(Vec3 point) {
    // The remainder is the signed offset from the nearest street's centre line, so this gives the
    // distance in from the kerb, or 0 off that street. Between crossings one term is 0 and the
    // other counts alone; within a crossing the two combine into the distance to the block's
    // corner.
    const auto fromKerb = [](float at) {
        return std::max(0.f, StreetGrid::kHalfWidth - std::abs(std::remainder(at, StreetGrid::kBlock)));
    };
    return std::hypot(fromKerb(point.x), fromKerb(point.z));
}

TEST_F(Navigation, SamplingFindsTheNearestRoadWithinReach) {
    EXPECT_FALSE(NavGround::Sample({0, 0, 50}, 5));
    Lay(StreetGrid(1));
    EXPECT_LT(Distance(NavGround::Sample({1, 1.5f, 50}, 5).value(), {1, 0, 50}), 0.15f);
    // The point lies inside a block and the nearest mesh starts near x = 4.5, about 25.5 away: too
    // far for a reach of 20, but not for 40.
    EXPECT_FALSE(NavGround::Sample({30, 0, 50}, 20));
    EXPECT_LT(Distance(NavGround::Sample({30, 0, 50}, 40).value(), {4.5f, 0, 50}), 0.6f);
    ground.SetEnabled(false);
    EXPECT_FALSE(NavGround::Sample({0, 0, 50}, 5));
}

TEST_F(Navigation, AStraightHasNoCornerAndATurnHasOne) {
    Lay(StreetGrid(3));
    EXPECT_EQ(Plan({97, 0, 10}, {104, 0, 290}).size(), 2u);
    for (const Vec3& goal : {Vec3(160, 0, 200), Vec3(40, 0, 203), Vec3(140, 0, 96)}) {
        const auto& corners = Plan({100, 0, 30}, goal);
        ASSERT_EQ(corners.size(), 3u);
        EXPECT_LT(Distance(corners[1], {100, 0, std::round(goal.z / 100) * 100}), 10);
        EXPECT_LT(Distance(corners[2], goal), 0.2f);
    }
}

TEST_F(Navigation, OpenGroundIsCrossedInAStraightLine) {
    StreetGrid yard;
    yard.AddStreet({0, 0, -150}, {0, 0, 150}, 150);
    Lay(yard);
    for (int angle = 0; angle < 360; angle += 7)
        EXPECT_EQ(Plan({-20, 0, 9}, FromEuler(0, angle, 0) * kForward * 140.f).size(), 2u) << angle;
}

TEST_F(Navigation, PathsAreShortClearOfKerbsAndFreeOfClusters) {
    Lay(StreetGrid(4));
    for (int trip = 0; trip < 200; ++trip) {
        // Starts lie on streets along z and goals on streets along x, spread out by the
        // remainders: trip 8 goes from (298, 0, 31) to (219, 0, 101).
        const Vec3 from(trip % 5 * 100 + trip % 7 - 3, 0, 15 + trip * 37 % 70 + trip % 4 * 100);
        const Vec3 to(15 + trip * 53 % 70 + trip / 3 % 4 * 100, 0, trip / 5 % 5 * 100 + trip % 3 - 1);
        const auto& corners = Plan(from, to);
        SCOPED_TRACE(trip);
        EXPECT_GE(LeastAlong(corners, DistanceToBlock), agent.radius);
        // The two streets cross, so one turn joins the ends and the sum of both offsets is about
        // the length along the centre lines.
        EXPECT_LT(LengthOf(corners), (std::abs(to.x - from.x) + std::abs(to.z - from.z)) * 1.06f);
        for (size_t i = 2; i + 1 < corners.size(); ++i) EXPECT_GT(Distance(corners[i - 1], corners[i]), 8);
    }
}

TEST_F(Navigation, AWideCurveNeverLooksTightToADriverFollowingIt) {
    static constexpr float kRadius = 150;
    StreetGrid road;
    road.AddRing({}, kRadius);
    Lay(road);
    const Vec3 goal = FromEuler(0, 170, 0) * kForward * kRadius;
    float tightest = kRadius, clearance = 10;
    for (Vec3 car = kForward * kRadius; Distance(car, goal) > 5;) {
        const auto& corners = Plan(car, goal);
        for (size_t i = 1; i + 1 < corners.size(); ++i) {
            const Vec3 in = corners[i] - corners[i - 1], out = corners[i + 1] - corners[i];
            // A bend by angle a after a leg of length L fits a circle of radius L / (2 sin(a /
            // 2)): 30 m and 11.5 degrees give about 150 m.
            tightest = std::min(tightest, Length(in) / (2 * std::sin(Angle(in, out) * kDegToRad / 2)));
        }
        const auto fromInnerKerb = [](Vec3 at) { return Length(at) - (kRadius - StreetGrid::kHalfWidth); };
        clearance = std::min(clearance, LeastAlong(corners, fromInnerKerb));
        car = Approach(car, corners[1], 0.5f);
    }
    EXPECT_GT(tightest, 20);  // it falls to 0 on the way to each corner that is kept to the last
    EXPECT_GE(clearance, agent.radius);
}

TEST_F(Navigation, AChaseKeepsItsPathAndSeldomSearches) {
    Lay(StreetGrid(4));
    Vec3 car(0, 0, 20), target(300, 0, 200);
    int steps = 0;
    for (; Distance(car, target) > 3 && steps < 2000; ++steps) {
        target = Approach(target, {300, 0, 400}, 0.2f);
        const Vec3 swerve(9 * std::sin(steps * 0.02f), 0, 0);  // over the kerb and back
        const auto& corners = Plan(car, target + swerve);
        ASSERT_TRUE(agent.HasPath());
        car = Approach(car, corners[1], 0.6f);
    }
    // 300 m across and up to 380 m along z, at 0.6 m a step, take about 1133 steps.
    EXPECT_LT(steps, 1150);  // 680 m at most
    // Car and goal move on nearly every step, so searching at each change would count about one
    // search a step.
    EXPECT_LT(agent.SearchCount(), steps / 25);
}

TEST_F(Navigation, ThePathOutlastsEndsThatLeaveTheMeshButNotTheMeshItself) {
    EXPECT_TRUE(Plan({0, 0, 20}, {60, 0, 100}).empty());
    Lay(StreetGrid(1));
    // The goal set before there was a mesh is remembered, so laying one is enough to get a path.
    ASSERT_TRUE(agent.HasPath());
    // Inside a block, high above, far outside, far below and not a number: used as start or as
    // goal, each must still leave a path to follow.
    for (const Vec3& astray : {Vec3(30, 0, 40), Vec3(0, 30, 20), Vec3(5000, 0, 0), Vec3(0, -1e9f, 0), Vec3(NAN)}) {
        EXPECT_GE(Plan(astray, {60, 0, 100}).size(), 2u);
        EXPECT_GE(Plan({0, 0, 20}, astray).size(), 2u);
        EXPECT_EQ(Flat(agent.Corners()[0]), Vec3(0, 0, 20));
    }
    EXPECT_EQ(Plan({0, 0, 20}, {0, 0, 20}).size(), 2u);
    DestroyNow(&ground);
    EXPECT_FALSE(agent.HasPath());
}

TEST_F(Navigation, AnUnreachableGoalGivesAPartialPath) {
    StreetGrid streets(1);
    // An island of road that does not join the grid, so the path has to end on the near side of
    // the gap, around x = 105.
    streets.AddStreet({140, 0, 50}, {200, 0, 50});
    Lay(streets);
    EXPECT_LT(Distance(Plan({0, 0, 50}, {170, 0, 50}).back(), {105, 0, 50}), 15);
    EXPECT_TRUE(agent.IsPathPartial());
    Plan({0, 0, 51}, {171, 0, 50});
    // Both ends have moved by a metre, yet the partial path is reused; an unreachable goal must
    // not cause a search on each step.
    EXPECT_EQ(agent.SearchCount(), 1);
    Plan({0, 0, 51}, {100, 0, 50});
    EXPECT_FALSE(agent.IsPathPartial());
}

TEST_F(Navigation, GroundTooNarrowGivesAnEmptyMeshAndAWarning) {
    StreetGrid alley;
    alley.AddStreet({}, {0, 0, 50}, 1.5f);
    Lay(alley);
    EXPECT_TRUE(Plan({}, {0, 0, 40}).empty());
    EXPECT_EQ(log.warnings.size(), 1u);
}

}  // namespace
