/*
 * Runs the whole city for 240 s of game time at the highest density, after checking its road
 * network, and holds the traffic to limits on speed, turns, lane keeping, standstills and crashes.
 */
#include <gmock/gmock.h>

#include "content/Content.h"
#include "game/Scripts/Ostrel.h"
#include "tests/kit/TestWorld.h"
#include "tests/traffic/TrafficSurvey.h"
#include "traffic/Scripts/Flox_Waypoint.h"

namespace {

TEST(CityTraffic, RunsInOrderAtTheHighestDensity) {
    TestWorld test;
    RegisterContent({});
    Scenes::LoadNow(Scenes::IndexOf("Ostrel_City"));
    Ostrel::SetTrafficDensity(2);
    for (const Flox_Waypoint* waypoint : Flox_SceneManager::Instance().allWaypoints) {
        ASSERT_TRUE(waypoint->nextWaypoint) << "a dead end at " << waypoint->Path();
        ASSERT_LT(waypoint->angleToNextWaypoint, 60) << waypoint->Path();
    }

    // The survey gathers its figures while the world runs, so it must be in the scene before the
    // time is advanced.
    const TrafficSurvey& survey = SceneObject::Create("Survey").Add<TrafficSurvey>();
    test.Advance(240, 30);
    EXPECT_GT(survey.MeanActive(), 45);
    EXPECT_GT(survey.MeanSpeed(), 15);
    EXPECT_GT(survey.turns, 80);
    EXPECT_LT(survey.ShareOffLane(), 0.02f);
    EXPECT_LT(survey.longestStand, 60);
    EXPECT_LT(survey.crashes, survey.trips / 20);
    EXPECT_THAT(test.log.errors, testing::IsEmpty());
}

}  // namespace
