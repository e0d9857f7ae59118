/*
 * Drives cars with the computer driver through simulated time and judges them by where they went,
 * how fast, and what they hit. `Rival` builds a car with its driver and a crash counter, and the
 * tests advance the world in small steps, sampling the car between them. Most of the shorter tests
 * use the proving ground's loop, where the driver is also given broken routes, a wall and
 * obstacles at awkward places. The last two build the whole city, for a race along a route and for
 * chases of a target. The formula for speed in bends is checked on paths alone, without a car.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/city/City.h"
#include "content/city/RoadGraph.h"
#include "content/proving/ProvingGround.h"
#include "content/vehicles/ComputerDriver.h"
#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"
#include "tests/kit/PlainCar.h"
#include "tests/kit/TestWorld.h"
#include "vehicle/Scripts/AI/Motra_AIDynamicObstacleAvoidance.h"
#include "vehicle/Scripts/AI/Motra_AIWaypointsContainer.h"
#include "vehicle/Scripts/Vehicle/Motra_Input.h"

namespace {

// Counts the contacts that begin with a hard sideways blow. Only the horizontal part of the
// impulse is looked at, so coming down hard on the ground is no crash.
class CrashCounter : public Component, public ContactListener {
    COMPONENT(CrashCounter, Component)
public:
    int crashes = 0;

private:
    void OnContactBegin(const Contact& contact) override { crashes += Length(Flat(contact.impulse)) > 1000; }
};

// A computer-driven car with what the tests read of it. The order of the members matters, as each
// is initialised from those before it: the template makes the object, and the object holds the
// components. Tests that make several in turn destroy `object` themselves, so that the next one
// has the road to itself.
struct Rival {
    Rival(const std::string& model, const std::string& style, const Pose& pose)
        : source("Rival",
                 [=](SceneObject& root) { AddComputerDriver(BuildVehicle(root, model, VehicleRole::Rival), style); }),
          object(source.Instantiate({.pose = pose})) {}

    Template source;
    SceneObject& object;
    Motra_CarController& car = *object.Get<Motra_CarController>();
    Motra_AI& driver = *object.GetInChildren<Motra_AI>();
    int& crashes = object.Add<CrashCounter>().crashes;
};

class ComputerDriver : public testing::Test, public TestWorld {
protected:
    ComputerDriver() { RegisterContent({}); }

    Pose BuildLoop() {
        AddGround();
        return ProvingGround::BuildLoop();
    }
};

/// A path of straights, each followed by a right-angle bend to the right round an arc of the given radius, in corners
/// 10 degrees apart, and a last straight.
std::vector<Vec3> Bends(const std::vector<std::pair<float, float>>& straightsAndRadii) {
    std::vector<Vec3> path{{}};
    float heading = 0;  // degrees to the right of +z
    const auto go = [&](float length, float degrees) {
        path.push_back(path.back() + length * Vec3{std::sin(degrees * kDegToRad), 0, std::cos(degrees * kDegToRad)});
    };
    for (const auto& [straight, radius] : straightsAndRadii) {
        go(straight, heading);
        // Nine chords of 10 degrees make the right angle. A chord is 2 r sin 5° long, 3.49 m for a
        // radius of 20 m, and points along the middle of its arc, hence the 5 degrees added to the
        // heading.
        for (int step = 0; step < 9; ++step, heading += 10) go(2 * radius * std::sin(5 * kDegToRad), heading + 5);
    }
    go(100, heading);
    return path;
}

TEST_F(ComputerDriver, TakesABendAtTheSpeedOfItsRadiusAndBrakesForItOnlyWhereItMust) {
    // v² = grip g r round a bend, and braking to that at half the grip's g from d metres before, v² + grip g d. A
    // bend's first corner lies a little way into it, which gives a little more.
    const auto kmh = [](float grip, float radius, float before) {
        // Both formulas in one, v² = grip g (r + d), where d = 0 is the bend itself. Grip 0.85 and
        // a radius of 20 m give 12.9 m/s, or 46 km/h.
        return std::sqrt(grip * 9.81f * (radius + before)) * kKmhPerMps;
    };
    struct Case {
        std::vector<std::pair<float, float>> path;
        float grip, scan, expected;
    };
    // A radius of 1000 m stands for a straight road, some 329 km/h at grip 0.85. In the last case
    // the near bend allows 62 km/h, while the tight one, some 190 m off, would allow about 159.
    const std::initializer_list<Case> cases{
        {{{0, 20}}, 1, 160, kmh(1, 20, 0)},              // in the bend: about 50 km/h
        {{{0, 20}}, 0.85f, 160, kmh(0.85f, 20, 0)},      // less grip, less speed
        {{{100, 20}}, 1, 160, kmh(1, 20, 100)},          // braking for it: about 123 km/h
        {{{150, 15}}, 0.85f, 160, kmh(0.85f, 15, 150)},  // a street's corner at the edge of sight, not its 40 km/h
        {{{150, 15}}, 0.85f, 100, kmh(0.85f, 1000, 0)},  // out of sight: as straight as it gets
        {{{0, 2}}, 1, 160, kmh(1, 5, 0)},                // no tighter than 5 m
        {{{10, 20}, {150, 8}}, 1, 400, kmh(1, 20, 10)},  // the near bend asks for less than the far tight one
    };
    for (const auto& [path, grip, scan, expected] : cases)
        EXPECT_NEAR(Motra_AI::SpeedForBends(Bends(path), scan, grip), expected, 0.05f * expected)
            << path.size() << " bends, the first " << path[0].first << " m ahead of radius " << path[0].second
            << " m, with grip " << grip << ", seeing " << scan << " m";
}

TEST_F(ComputerDriver, LapsTheLoopForFiveMinutesPastAParkedCar) {
    const Pose start = BuildLoop();
    Rival rival("Coupe", "Racer", start);
    const auto& route = *rival.driver.waypointsContainer;
    const Vec3 spot = route.waypoints[18]->Object().Position() + kRight * 0.4f;
    // Kinematic, so that a touch cannot push the parked car out of the way and make the later laps
    // easier.
    Resources::Load<Template>("Player Vehicles/SUV")->Instantiate({.pose = Pose{spot, {}}}).Get<Body>()->kinematic =
        true;

    int laps = 0;
    float widest = 0;
    for (int second = 0; second < 300; ++second) {
        const int before = rival.driver.currentWaypointIndex;
        Advance(1, 50);
        // The index falls only when the route starts over, so a fall within the second is taken
        // for a lap. At least 10 in 300 s means 30 s a lap or better.
        laps += rival.driver.currentWaypointIndex < before;
        widest = std::max(widest, Distance(rival.object.Position(), ProvingGround::kSkidPadCenter));
    }
    EXPECT_GE(laps, 10);
    EXPECT_EQ(rival.crashes, 0);
    EXPECT_LT(widest, ProvingGround::kSkidPadRadius);
}

TEST_F(ComputerDriver, BacksOutOfAWall) {
    const Pose start = BuildLoop();
    const Pose facingAway{start.position, start.rotation * Yaw(-60)};
    Rival rival("Hatchback", "Racer", facingAway);
    // The wall is 1 m thick with its middle 2.9 m ahead, so its face is 2.4 m from the car's
    // origin, and at 12 m wide it leaves no way round without reversing.
    AddBlock({facingAway.ToWorld({0, 1, 2.9f}), facingAway.rotation}, {12, 2, 1});
    float mostBackwards = 0;
    for (int i = 0; i < 150; ++i) {
        Advance(0.1);
        mostBackwards = std::min(mostBackwards, rival.car.speed);
    }
    EXPECT_LT(mostBackwards, -5);
    // Reversing alone is not enough: the car must also have found its way back to the route and
    // driven off.
    EXPECT_GT(Distance(rival.object.Position(), start.position), 30);
}

TEST_F(ComputerDriver, SurvivesBrokenRoutesAndHandsTheCarBack) {
    Rival rival("Hatchback", "Racer", BuildLoop());
    auto& route = *rival.driver.waypointsContainer;
    // Lets the driver run for half a second on the route as it is then. The damage below adds up,
    // each step leaving the earlier ones in place, and a division by zero would show as a position
    // or a steering input that is not finite.
    const auto drives = [&] {
        Advance(0.5);
        return IsFinite(rival.object.Position()) && std::isfinite(rival.car.steerInput_P);
    };
    rival.driver.currentWaypointIndex = 9999;
    // The route still lists this waypoint after its object is gone, so the driver meets a dead
    // entry among live ones.
    DestroyNow(route.waypoints[3].Get());
    EXPECT_TRUE(drives());
    // Every waypoint now counts as reached from anywhere, so a search for the next one that is not
    // reached would never end.
    rival.driver.waypointReachThreshold = 1e6;
    EXPECT_TRUE(drives());
    // With all waypoints on the car itself, the direction to the next one has no length.
    for (SceneObject* waypoint : route.Object().Children()) waypoint->SetPosition(rival.object.Position());
    EXPECT_TRUE(drives());
    route.waypoints.clear();
    EXPECT_TRUE(drives());

    // Switching the driver off must undo what it set on the car, or the player would be left with
    // one that ignores the controls.
    rival.driver.SetEnabled(false);
    EXPECT_TRUE(rival.car.IsControllableByPlayer());
    EXPECT_FALSE(rival.car.Inputs()->overridePlayerInputs);
    EXPECT_TRUE(rival.car.Inputs()->autoReverse);
}

TEST_F(ComputerDriver, SeesACarAheadThroughASingleRay) {
    const Pose start = BuildLoop();
    Rival rival("Hatchback", "Racer", start);
    auto& avoidance = *rival.object.GetInChildren<Motra_AIDynamicObstacleAvoidance>();
    avoidance.forwardRayCount = 1;
    avoidance.riskThreshold = 2;  // no risk is that high, so the ray alone answers
    Resources::Load<Template>("Player Vehicles/SUV")
        ->Instantiate({.pose = Pose{start.ToWorld({0, 0, 25}), start.rotation}})
        .Get<Body>()
        ->kinematic = true;
    // At 12 m/s the half second below covers 6 m of the 25, so the car is still well short of the
    // SUV and any braking comes from seeing it, not from hitting it.
    rival.car.Rigid().Launch(start, start.rotation * kForward * 12.f);

    float hardest = 0;
    for (int i = 0; i < 10; ++i) {
        Advance(0.05);
        ASSERT_EQ(avoidance.steerInput, 0) << "one ray tells no side";
        // The hardest braking is kept, as the driver may ease off again before the last step.
        hardest = std::max(hardest, avoidance.brakeInput);
    }
    EXPECT_GT(hardest, 0.3f);
}

TEST_F(ComputerDriver, AvoidanceStaysFiniteWithoutARadiusAndWithAnObstacleOnTheCar) {
    const Pose start = BuildLoop();
    SceneObject& suv = Resources::Load<Template>("Player Vehicles/SUV")
                           ->Instantiate({.pose = Pose{start.ToWorld({0, 0, 6}), start.rotation}});
    suv.Get<Body>()->kinematic = true;
    // A radius of 0 is the edge case: a distance divided by it is not finite.
    for (const float radius : {10.f, 0.f}) {
        Rival rival("Hatchback", "Racer", start);
        // Holds the car still, so that the distance to the SUV is the same at every step and the
        // brake's value can be compared exactly.
        rival.car.Rigid().kinematic = true;
        auto& avoidance = *rival.object.GetInChildren<Motra_AIDynamicObstacleAvoidance>();
        avoidance.detectionRadius = radius;
        avoidance.autoDetectObstacles = false;
        avoidance.minSpeedThreshold = 0;  // it looks even at a standstill
        avoidance.emergencyBrakeDistance = 8;
        avoidance.forwardRayCount = 1;  // one ray: the room on either side is the same
        avoidance.AddObstacle(&suv);
        SceneObject& onTheCar = SceneObject::Create("On the car");
        // At the very pose of the car, the obstacle has no distance and no direction to steer away
        // from.
        onTheCar.SetPose(rival.object.WorldPose());
        avoidance.AddObstacle(&onTheCar);

        Advance(0.5);
        EXPECT_EQ(avoidance.steerInput, 0) << radius;
        // The SUV's tail is about 4 m from the ray's origin, inside the emergency distance.
        EXPECT_EQ(avoidance.brakeInput, 0.8f) << radius;
        const auto& risk = avoidance.highestRisk;
        for (const float value : {risk.collisionRisk, risk.avoidanceUrgency, Length(risk.safeAvoidanceDirection),
                                  Length(risk.collisionPoint)})
            EXPECT_TRUE(std::isfinite(value)) << radius;
        DestroyNow(&rival.object);
    }
}

TEST_F(ComputerDriver, RacesRoundTheCityWithoutCrashing) {
    BuildCity(TimeOfDay::Day);
    const RoadGraph& city = RoadGraph::OfCity();
    const int count = static_cast<int>(city.junctions.size());
    const Polyline line = city.Route({0, count / 2, count - 1});
    ASSERT_GT(Polylines::LengthOf(line), 800);
    for (const char* model : {"Hatchback", "Coupe", "SUV"}) {
        SceneObject& route = SceneObject::Create("Route");
        // The race ends 15 waypoints before the last, so what the driver does at the end of the
        // route counts neither for the speed nor for the width.
        const int last = static_cast<int>(AddRoute(route, line).waypoints.size()) - 15;
        Rival rival(model, "Racer", Polylines::At(line, 0));

        float seconds = 0, widest = 0;
        for (; seconds < 120 && rival.driver.currentWaypointIndex < last; seconds += 0.1f) {
            Advance(0.1, 50);
            widest = std::max(widest, Polylines::DistanceTo(line, rival.object.Position()));
        }
        // Measured along the line and not by the car's own travel, so swerving or circling gains
        // nothing: 900 m in 60 s is 15 m/s, or 54 km/h.
        const float meanSpeed = Polylines::NearestAlong(line, rival.object.Position()) / seconds * kKmhPerMps;
        EXPECT_GT(meanSpeed, 50) << model;
        EXPECT_LT(widest, 10) << model;
        EXPECT_EQ(rival.crashes, 0) << model;
        DestroyNow(&rival.object);
        // The rival is never handed its route, so the old one has to go before the next model's is
        // laid.
        DestroyNow(&route);
    }
}

TEST_F(ComputerDriver, ChasesATargetDownAcrossTheCity) {
    BuildCity(TimeOfDay::Day);
    const RoadGraph& city = RoadGraph::OfCity();
    // A fixed seed, so that every run has the same five chases and a failure can be repeated by
    // its number.
    RandomSource random(3);
    const auto somewhere = [&] {
        return Polylines::At(city.lanes[random.Int(0, static_cast<int>(city.lanes.size()))].points, 10);
    };
    for (int chase = 0; chase < 5; ++chase) {
        Rival police("Police", "Police", somewhere());
        SceneObject& quarry = SceneObject::Create("Quarry");
        quarry.SetPose(somewhere());
        police.driver.target = &quarry;

        float seconds = 0, driven = 0;
        for (; seconds < 120 && Distance(police.object.Position(), quarry.Position()) > 10; seconds += 0.1f) {
            Advance(0.1, 50);
            // Speed times the step's length, so that dividing by the seconds gives the mean over
            // time in the unit of `absoluteSpeed`.
            driven += police.car.absoluteSpeed() * 0.1f;
        }
        EXPECT_LT(seconds, 120) << chase;
        EXPECT_GT(driven / seconds, 30) << chase;
        DestroyNow(&police.object);
    }
}

}  // namespace
