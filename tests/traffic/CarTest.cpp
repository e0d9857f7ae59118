/*
 * Puts single cars, or a few, on a straight lane along z and watches how they cruise, queue, turn
 * off, back away and crash. Obstacles, lights and side lanes are set up by hand, and then Until
 * runs the world until a condition holds or its time is up. An expected false from Until therefore
 * means that the thing did not happen in all that time. Many limits follow from one another, such
 * as the seconds of a light's red, so a change to one timing may need others changed too.
 */
#include "engine/audio/SoundSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/Scripts/Managers/Ostrel_MarkerManager.h"
#include "game/Scripts/Markers/Ostrel_Marker_MultiplayerMission.h"
#include "game/Scripts/Utilities/Ostrel_TrafficRaycastHelper.h"
#include "tests/kit/PlainCar.h"
#include "tests/traffic/TrafficTest.h"
#include "traffic/Data/Flox_AssetPaths.h"
#include "traffic/Scripts/Flox_TrafficLight.h"

namespace {

using State = Flox_TrafficLight::LightState;

class CarTest : public TrafficTest {
protected:
    /// Red for 30 s from now, with its stop box across the lane x = 0.
    static Flox_TrafficLight& AddLight(float z) {
        // The light stands at x = 6 beside the road, and its box is centred 6 back from it: 6 - 6
        // = 0, so with a width of 4 it covers the lane from x = -2 to 2.
        auto& light = *Flox_AssetPaths::Instance()
                           ->trafficLight->Instantiate({.pose = Pose{{6, 0, z}, {}}})
                           .Get<Flox_TrafficLight>();
        light.triggerCollider->SetCenter({-6, 0, 0});
        light.triggerCollider->SetSize({4, 6, 0.4f});
        return light;
    }
    // Reads the red part of the first lamp of that type. The search result is used without a
    // check, so the car must have such a lamp.
    static float Glow(const Car& car, Car::LightType type) {
        return std::ranges::find(car.lights, type, &Car::Lights::lightType)->meshRenderer->materials[0]->emission.r;
    }

    Flox_Lane& lane = AddLane({}, {0, 0, 400});
};

TEST_F(CarTest, EveryModelCruisesInItsLaneAndHaltsAtADeadEnd) {
    for (const char* model : {"Saloon", "Taxi", "Van", "Bus"}) {
        SCOPED_TRACE(model);
        Car& car = AddCar(lane.waypoints[0], model);
        ASSERT_TRUE(Until([&] { return Place(car).z > 300; }));
        EXPECT_NEAR(car.currentSpeed, 45, 10);
        EXPECT_GT(car.currentGear, 0);
        EXPECT_NEAR(Place(car).x, 0, 0.1f);
        EXPECT_NEAR(Place(car).y, Flox::kWaypointHeight, 0.05f);
        ASSERT_TRUE(Until([&] { return car.currentSpeed < 1; }));
        EXPECT_NEAR(Place(car).z, 400, 15);
        // Taken off the road, or the next model would find it standing at the lane's end.
        car.Object().SetActive(false);
    }
}

TEST_F(CarTest, CarsQueueAtRedWithoutReversingAndLeaveOnGreen) {
    Flox_TrafficLight& light = AddLight(120);
    // The wide ones behind, whose outer rays pass beside a car.
    const std::array cars{&AddCar(lane.waypoints[2]), &AddCar(lane.waypoints[1], "Bus"),
                          &AddCar(lane.waypoints[0], "Van")};
    Advance(15);
    cars[0]->raycastedVehicle = &AddCar(lane.waypoints[8]);  // it followed one that got through
    // 15 s have gone by and these 14 make 29, so the whole wait falls within the 30 s of red.
    EXPECT_FALSE(Until([&] { return std::ranges::any_of(cars, [](Car* car) { return car->direction < 0; }); }, 14));

    // Goes from the front of the queue to its back, so the array must be in that order. The first
    // gap is from the car's nose to the light at 120, and each later one to the rear of the car
    // ahead. Each must be between 0.5 and 4.5.
    float obstacle = 120;
    for (const Car* car : cars) {
        EXPECT_LT(car->currentSpeed, 1);
        EXPECT_NEAR(obstacle - Place(*car).z - car->bounds.front, 2.5f, 2);
        EXPECT_GT(Glow(*car, Car::LightType::Brake), 1);
        obstacle = Place(*car).z + car->bounds.rear;
    }
    // The last car of the queue is the one watched, so the others ahead of it must have left too.
    EXPECT_TRUE(Until([&] { return Place(*cars[2]).z > 120; }, 12));
    EXPECT_EQ(light.greenLight->materials[0]->emission, Colors::green);
    EXPECT_TRUE(std::ranges::none_of(cars, &Car::crashed));
}

TEST_F(CarTest, ALightCyclesAndAnOpposedOneFollowsItWithoutYellow) {
    Flox_TrafficLight &light = AddLight(50), &opposed = AddLight(90);
    opposed.waitForThisLight = &light;
    // Its own red would outlast the 52.5 s of this test, so the green that it shows at 29.5 s
    // comes from the light it waits for.
    opposed.redTimer = 100;
    // The seconds add up: the states are read at 29.5, 30.5, 50.5 and 52.5 s, just before or after
    // a change. The opposed light is already red while the first is still yellow.
    for (const auto& [seconds, own, other] : {std::tuple(29.5, State::Red, State::Green),
                                              {1, State::Green, State::Red},
                                              {20, State::Yellow, State::Red},
                                              {2, State::Red, State::Green}}) {
        Advance(seconds, 10);
        EXPECT_EQ(light.lightState, own);
        EXPECT_EQ(opposed.lightState, other);
        // The stop box is on during yellow as well as red, so cars are held from yellow onwards.
        EXPECT_EQ(light.triggerCollider->IsEnabled(), own != State::Green);
    }
}

TEST_F(CarTest, OneCarInThreeTurnsOffIndicatingUnlessTheLaneRefusesIt) {
    Flox_Lane& side = AddLane({10, 0, 50}, {90, 0, 50});
    lane.waypoints[2]->interConnectionWaypoint = side.waypoints[0];
    Flox::UpdateEverything();
    Car& car = AddCar(lane.waypoints[1]);
    // Puts the car back before the junction for each try, forgetting where it came from, and reads
    // its choice once it heads for the waypoint with the side link. The side lane leads off
    // towards +x, which is right of a car driving along +z, so the right indicator must agree with
    // the choice each time.
    const auto turnsIn = [&](int tries) {
        int turns = 0;
        for (int i = 0; i < tries; ++i) {
            car.SetWaypoint(lane.waypoints[1]);
            car.pastWaypoint = nullptr;
            Until([&] { return car.currentWaypoint == lane.waypoints[2]; });
            turns += car.NextLane() == &side;
            EXPECT_EQ(car.willTurnRight, car.NextLane() == &side);
        }
        return turns;
    };
    car.Rigid()->kinematic = true;
    car.canTakeover = false;
    // One in three of 300 is 100. The standard deviation is about 8, so a margin of 25 is some
    // three of them, and a chance failure is rare.
    EXPECT_NEAR(turnsIn(300), 100, 25);
    side.supportedSedan = false;
    EXPECT_EQ(turnsIn(30), 0);
    lane.waypoints[2]->nextWaypoint = nullptr;  // at a lane's end there is no choice
    // The side lane still refuses sedans here, yet it is taken, since the car has no other way on.
    EXPECT_GT(turnsIn(30), 0);
}

TEST_F(CarTest, ItWaitsAtAStopAndTheCarBehindHonksOnlyAtADawdler) {
    lane.waypoints[3]->wait = 20;
    Car &first = AddCar(lane.waypoints[1]), &second = AddCar(lane.waypoints[0]);
    ASSERT_TRUE(Until([&] { return first.stopNow; }));
    // 19 s is one less than the wait at the stop, so the first car must still be there at the end,
    // and neither may have backed up.
    EXPECT_FALSE(Until([&] { return Place(first).z > 70 || first.direction < 0 || second.direction < 0; }, 19));

    // Held up by something that is no reason to stand.
    AddBlock({{0, 1, 160}, {}}, Vec3(2));
    // Without leave to take over, the first car stays behind the block and the second queues
    // behind it. The horn must then be silent for 8 s and sound some time after.
    first.canTakeover = false;
    ASSERT_TRUE(Until([&] { return Place(second).z > 140; }));
    EXPECT_FALSE(Until([&] { return second.hornSource->IsPlaying(); }, 8));
    EXPECT_TRUE(Until([&] { return second.hornSource->IsPlaying(); }));
}

TEST_F(CarTest, ItBacksOffFromAParkedCarOnlyIfItMayAndARespawnEndsThat) {
    AddBlock({{0, 0.7f, 60}, {}}, {1.8f, 1.4f, 4.2f});
    Car& car = AddCar(lane.waypoints[0]);
    car.canTakeover = false;
    EXPECT_FALSE(Until([&] { return car.direction < 0 || car.crashed; }, 20));
    // The block is 4.2 long, so its near face is at 60 - 2.1 = 57.9, and a nose at 55.5 leaves a
    // gap of 2.4.
    EXPECT_NEAR(Place(car).z + car.bounds.front, 55.5f, 2);

    car.canTakeover = true;
    // Waits for real backward speed and not just the chosen direction, so that the switch off and
    // on below falls in the middle of the manoeuvre. A flag left over from it would leave the
    // respawned car deaf to its inputs.
    ASSERT_TRUE(Until([&] { return car.Rigid()->Velocity().z < -0.5f; }, 10));
    ASSERT_TRUE(car.ignoreInputs);
    car.Object().SetActive(false);
    car.Object().SetActive(true);
    EXPECT_FALSE(car.ignoreInputs);

    EXPECT_TRUE(Until([&] { return car.useSideRaycasts; }));
    // The nose points left of the lane by more than about 17 degrees, whose sine is 0.3: the car
    // is steering round the block.
    EXPECT_LT(car.Object().Forward().x, -0.3f);
    EXPECT_FALSE(Until([&] { return car.crashed; }));
}

TEST_F(CarTest, OfTwoCarsThatBlockEachOtherOneBacksOff) {
    // The second lane runs the other way over the same line x = 0, so the two cars meet head on.
    Car &first = AddCar(lane.waypoints[0]), &second = AddCar(AddLane({0, 0, 60}, {0, 0, -100}).waypoints[0]);
    EXPECT_TRUE(Until([&] { return first.direction < 0 || second.direction < 0; }, 20));
    // Checked at the moment when the first of them reverses: if both did so at once, the
    // directions would be equal and this would fail.
    EXPECT_NE(first.direction, second.direction);
}

TEST_F(CarTest, AMissionMarkerStopsCarsUnlessTheGameHidesItFromThem) {
    BoxCollider& trigger = AddBlock({{0, 1, 60}, {}}, Vec3(6));
    trigger.SetTrigger(true);
    trigger.Object().SetLayer(Layers::Define("Ostrel_Marker"));
    auto& marker = trigger.Object().Add<Ostrel_Marker_MultiplayerMission>();
    // The empty entry comes first, so the helper must get past it to reach the real marker.
    SceneObject::Create("Markers").Add<Ostrel_MarkerManager>().allMultiplayerMissionMarkers = {nullptr, &marker};
    // Each call sends a new car. The one from the first call is already past 70 when the second
    // sets out, so it is not in the way.
    const auto getsThrough = [&] {
        const Car& car = AddCar(lane.waypoints[1]);
        return Until([&] { return Place(car).z > 70; }, 9);
    };
    Ostrel_TrafficRaycastHelper::Initialize();
    EXPECT_TRUE(getsThrough());
    Ostrel_TrafficRaycastHelper::Cleanup();
    EXPECT_FALSE(getsThrough());
}

TEST_F(CarTest, AHardKnockLeavesAWreckThatRightsItselfBlinksAndGoes) {
    Car& car = AddCar(lane.waypoints[0]);
    const Color paint = car.syncedBodyColor;
    // Dropped from a height of 3 on its roof, a half turn about its length.
    car.Object().SetPose({{0, 3, 0}, FromEuler(0, 0, 180)});
    ASSERT_TRUE(Until([&] { return car.crashed; }, 2));
    EXPECT_TRUE(Until([&] { return Glow(car, Car::LightType::Indicator_L) > 1; }, 1));
    EXPECT_TRUE(Until([&] { return Glow(car, Car::LightType::Indicator_L) == 0; }, 1));
    Advance(6);
    EXPECT_GT(car.Object().Up().y, 0.99f);
    EXPECT_LT(car.currentSpeed, 1);
    // The wreck has to take itself off the road, for nothing here switches it off. Switching it on
    // again must then clear the crash and bring back the paint noted before the fall.
    ASSERT_TRUE(Until([&] { return Active().empty(); }));

    car.Object().SetActive(true);
    EXPECT_FALSE(car.crashed);
    EXPECT_EQ(car.paints[0].meshRenderer->materials[0]->color, paint);
}

TEST_F(CarTest, LampsShineAtNightAndWithTheSoundOnlyNearTheCamera) {
    SceneObject& camera = SceneObject::Create("Camera");
    camera.Add<Camera>();
    Car &car = AddCar(lane.waypoints[0]), &byDay = AddCar(lane.waypoints[3]);
    car.isNight = true;
    Advance(1, 240);
    EXPECT_GT(Glow(car, Car::LightType::Headlight), 1);
    EXPECT_GT(Glow(car, Car::LightType::Brake), 0.3f);
    EXPECT_EQ(Glow(byDay, Car::LightType::Headlight), 0);
    EXPECT_TRUE(car.engineSoundOnSource->IsPlaying());

    // The old camera must be gone at once, or the car would still be near one. It is still night
    // for the car, so the lamps go out because of the distance alone.
    DestroyNow(&camera);
    SceneObject::Create("Far camera").Add<Camera>().Object().SetPosition({1000, 0, 0});
    Advance(0.1);
    EXPECT_EQ(Glow(car, Car::LightType::Headlight), 0);
    EXPECT_FALSE(car.engineSoundOnSource->IsPlaying());
}

}  // namespace
