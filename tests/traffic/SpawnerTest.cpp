/*
 * Runs the traffic spawner on one straight lane and checks how many cars it brings out, where, and
 * when it takes them back. The fixture loads the scene before a test body starts, so tests change
 * fields of a live spawner and read the result from the scene manager's list of active cars.
 * Placement is judged by the union of many passes, compared with the exact set the rules allow.
 */
#include <set>

#include "engine/render/Camera.h"
#include "game/Scripts/Ostrel.h"
#include "tests/traffic/TrafficTest.h"
#include "traffic/Scripts/Flox_DontSpawnAround.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

class SpawnerTest : public TrafficTest {
protected:
    /// Where cars appear over many passes on an empty road.
    std::set<int> SpawnPlaces() {
        std::set<int> places;
        for (int pass = 0; pass < 100; ++pass) {
            Ostrel::DisableTrafficForAWhile();
            spawner.Check();
            std::set<int> now;
            for (const Car* car : Active()) now.insert(RoundToInt(Place(*car).z));
            // A set drops duplicates, so it is smaller than the list as soon as two cars share a
            // rounded z.
            EXPECT_THAT(now, SizeIs(Active().size())) << "two cars on one waypoint";
            places.merge(now);
        }
        return places;
    }

    Flox_TrafficSpawner& spawner = LoadSpawnerScene();
};

TEST_F(SpawnerTest, ItFillsUpToTheCapAndKeepsTheCarsRoundTheCamera) {
    spawner.isNight = true;
    SceneObject& camera = SceneObject::Create("Camera");
    camera.Add<Camera>();
    // The scene's delay is 1.5 s, so the pool is still empty at 1.4 s.
    Advance(1.4);
    EXPECT_THAT(spawner.spawnedTrafficVehicles, IsEmpty());
    Advance(2);
    EXPECT_THAT(spawner.spawnedTrafficVehicles, SizeIs(12));
    ASSERT_THAT(Active(), SizeIs(5));
    EXPECT_TRUE(Active()[0]->isNight);
    EXPECT_GT(Active()[0]->currentSpeed, 15);

    camera.SetPosition({500, 0, 0});
    Advance(0.1);
    EXPECT_THAT(Active(), IsEmpty());
}

TEST_F(SpawnerTest, CarsAppearOnlyWhereEveryRuleAllows) {
    spawner.Object().SetPosition(kUp * Flox::kWaypointHeight);
    spawner.radius = 160;
    Advance(2);
    // Waypoints stand every 20 m. Between the close radius of 100 and the radius of 160, the one
    // at 100 is out and the one at 160 is in.
    EXPECT_EQ(SpawnPlaces(), (std::set{-160, -140, -120, 120, 140, 160}));

    SceneObject& zone = SceneObject::Create("Zone");
    zone.SetPosition({0, 0, 130});
    zone.Add<Flox_DontSpawnAround>();
    spawner.mainCamera = &SceneObject::Create("Camera").Add<Camera>();
    spawner.dontSpawnBehindCamera = true;
    // The zone at 130 rules out 120 and 140, each 10 m from it; the camera at the origin rules out
    // the negative side.
    EXPECT_EQ(SpawnPlaces(), (std::set{160}));

    zone.SetActive(false);
    spawner.dontSpawnBehindCamera = false;
    spawner.disableVehiclesBehindCamera = true;
    spawner.distanceToDisable = 130;
    // Behind the camera, -140 and -160 lie past the limit of 130 but -120 does not. Ahead, the
    // limit has no effect.
    EXPECT_EQ(SpawnPlaces(), (std::set{-120, 120, 140, 160}));

    spawner.SetEnabled(false);
    spawner.SetEnabled(true);
    // Just after it is enabled again the spawner may use places inside the close radius, such as
    // 20; 1.2 s later it may not.
    EXPECT_TRUE(SpawnPlaces().contains(20));
    Advance(1.2);
    EXPECT_FALSE(SpawnPlaces().contains(20));

    Flox_SceneManager::Instance().allLanes[0]->supportedSedan = false;
    EXPECT_THAT(SpawnPlaces(), IsEmpty());
}

TEST_F(SpawnerTest, TheGameSetsTheCapAndSwitchesTheTrafficOffAndOn) {
    Advance(3);
    Ostrel::ToggleTrafficPermanently(false);
    Advance(3);
    EXPECT_THAT(Active(), IsEmpty());
    Ostrel::ToggleTrafficPermanently(true);
    EXPECT_THAT(Active(), IsEmpty());
    EXPECT_TRUE(Until([] { return Active().size() == 5; }, 3));

    Ostrel::SetTrafficDensity(0.75f);
    EXPECT_EQ(spawner.maximumActiveVehicles, 20);
}

TEST_F(SpawnerTest, TheNewestSpawnerWins) {
    Frame();
    const Ref<Flox_TrafficSpawner> first = &spawner;
    Flox_TrafficSpawner& second = SceneObject::Create("Second").Add<Flox_TrafficSpawner>();
    Frame();
    EXPECT_FALSE(first);
    EXPECT_EQ(Flox_SceneManager::Instance().spawner, &second);
}

}  // namespace
