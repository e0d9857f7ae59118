/*
 * Tests the props of the world on real cars: each test places props by name under `yard`, sends a
 * car at them and checks what the car or the prop has become. Cars are mostly launched at a speed
 * in km/h, and `Until` waits for a position or state with a time limit, so that a car that gets
 * stuck fails the test. The limits and distances are chosen so that the effect of one prop is over
 * before the next is reached.
 */
#include "content/props/Props.h"
#include "engine/physics/Joint.h"
#include "tests/vehicle/CarWorld.h"
#include "vehicle/Scripts/Others/Motra_CrashHammer.h"
#include "vehicle/Scripts/Others/Motra_Prop.h"
#include "vehicle/Scripts/Vehicle/Motra_AeroDynamics.h"
#include "vehicle/Scripts/Vehicle/Motra_Damage.h"
#include "vehicle/Scripts/Vehicle/Motra_FuelTank.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

using namespace testing;

namespace {

class WorldProps : public CarWorld {
protected:
    SceneObject& Put(const std::string& name, Vec3 position) { return Props::Place(name, yard, {position, {}}); }
    static int Flats(const Motra_CarController& car) {
        return std::ranges::count_if(car.AllWheelColliders(), [](auto& wheel) { return wheel->deflated; });
    }

    SceneObject& yard = SceneObject::Create("Yard");
};

TEST_F(WorldProps, TheFuelStationPoursAtItsRateUntilTheTankIsFull) {
    Motra_FuelTank& tank = *Spawn().OtherAddonsManager()->FuelTank();
    tank.fuelTankCapacity = 10;
    Put("FuelStation", {});
    // One second adds about 8, from 10 to 18. From 1 below full the same second would overshoot by
    // 7 if the pouring did not stop.
    Advance(1);
    EXPECT_NEAR(tank.fuelTankCapacity, 18, 0.3f);
    tank.fuelTankCapacity = tank.fuelTankCapacityDefault - 1;
    Advance(1);
    EXPECT_NEAR(tank.fuelTankCapacity, tank.fuelTankCapacityDefault, 0.01f);
}

TEST_F(WorldProps, SpikesPunctureTheTyresThatCrossThemAndTheRepairStationMendsThem) {
    Motra_CarController& car = Spawn();
    Put("SpikeStrip", {0, 0, 10});
    Put("RepairStation", {0, 0, 30});
    Launch(car, 150);
    // At 150 km/h, or 41.7 m/s, 20 m takes about 0.5 s. The point lies between the strip at 10 and
    // the station at 30, so the tyres are counted before they are mended.
    ASSERT_TRUE(Until(1, [&] { return car.Object().Position().z > 20; }));
    EXPECT_EQ(Flats(car), 4);
    ASSERT_TRUE(Until(1, [&] { return car.Object().Position().z > 35; }));
    EXPECT_EQ(Flats(car), 0);

    yard.FindChild("SpikeStrip")->Get<Motra_GenericComponent>()->SetEnabled(false);
    // Stands the car a metre short of the strip's origin, where only the disabled component keeps
    // the tyres whole.
    car.Rigid().Launch({kForward * 9.f, {}}, {});
    Advance(0.2);
    EXPECT_EQ(Flats(car), 0);
}

TEST_F(WorldProps, TheSpeedLimiterSlowsEachCarAndGivesItsOwnDampingBack) {
    Motra_CarController &first = Spawn(), &second = Spawn(), &free = Spawn();
    second.AeroDynamics()->SetEnabled(false);
    // A value set by hand, which the limiter can give back only if it remembers what this car had.
    second.Rigid().linearDamping = 0.03f;
    const float firstDamping = first.Rigid().linearDamping;
    Put("SpeedLimiter", {0, 0, 15});
    Launch(first, 100);
    Launch(free, 100);
    ASSERT_TRUE(Until(6, [&] { return first.Object().Position().z > 29; }));
    // Both cars were launched alike, and `free` has no limiter in its way, so it serves as the
    // measure.
    EXPECT_LT(first.speed, free.speed / 3);

    second.Rigid().Launch({-kRight * 2.2f, {}}, kForward * 40.f);
    ASSERT_TRUE(Until(6, [&] { return second.Object().Position().z > 29; }));
    EXPECT_FLOAT_EQ(first.Rigid().linearDamping, firstDamping);
    EXPECT_FLOAT_EQ(second.Rigid().linearDamping, 0.03f);
}

TEST_F(WorldProps, ASpeedLimiterRemovedWithACarInsideLetsItGo) {
    Motra_CarController& car = Spawn();
    const float damping = car.Rigid().linearDamping;
    SceneObject& limiter = Put("SpeedLimiter", {0, 0, 15});
    Launch(car, 60);
    // The raised damping proves that the limiter has hold of the car. Destroyed now, it never sees
    // the car drive out and must restore the damping in another way.
    ASSERT_TRUE(Until(6, [&] { return car.Rigid().linearDamping > damping + 0.1f; }));
    Destroy(&limiter);
    Advance(0.1);
    EXPECT_FLOAT_EQ(car.Rigid().linearDamping, damping);
}

TEST_F(WorldProps, TheTeleporterStopsAndTurnsACarAndTheShortcutDoesNeither) {
    Motra_CarController &stopped = Spawn(), &kept = Spawn();
    // Both destinations are turned by 90 degrees, so a car that takes over the heading can be told
    // from one that keeps its own.
    Put("Teleporter", {0, 0, 6}).FindChild("Destination")->SetPose({{200, 0, 0}, FromEuler(0, 90, 0)});
    Put("Shortcut", {10, 0, 6}).FindChild("Destination")->SetPose({{300, 0, 0}, FromEuler(0, 90, 0)});
    Launch(stopped, 50);
    Launch(kept, 50);
    // 50 km/h is 13.9 m/s, so 0.6 s is enough for 8.3 m and both entrances at 6 m are reached.
    Advance(0.6);
    EXPECT_LT(Distance(stopped.Object().Position(), {200, 0, 0}), 0.2f);
    EXPECT_NEAR(stopped.Object().Euler().y, 90, 1);
    EXPECT_NEAR(kept.Object().Position().x, 300, 0.1f);
    EXPECT_GT(kept.Rigid().Velocity().z * kKmhPerMps, 40);
    EXPECT_GT(kept.Object().Forward().z, 0.99f);
}

TEST_F(WorldProps, LoosePropsRestUntilHitAndOnlyAHardHitEndsThem) {
    Motra_CarController& car = Spawn();
    // These references turn null when the object is destroyed, which is how the end of a prop is
    // seen below.
    const ::Ref<SceneObject> cone = &Put("Cone", {0, 0, 8}), barrel = &Put("Barrel", {0.5f, 0, 14});
    for (SceneObject* prop : {cone, barrel}) prop->Get<Motra_Prop>()->destroyAfterCollision = 2;
    Advance(1);
    EXPECT_TRUE(barrel->Get<Body>()->IsAsleep());

    Launch(car, 40);
    Advance(2);
    EXPECT_GT(barrel->Position().z, 17);
    // The barrel, 14 m away, is hit after about 1.1 s at 11.1 m/s and has 2 s left from then. It
    // is still there after 2 s and gone after 3.5 s.
    Advance(1.5);
    EXPECT_FALSE(barrel);
    ASSERT_TRUE(cone) << "4 kg at 11 m/s takes less than 100 N s";
    EXPECT_GT(Distance(cone->Position(), {0, 0, 8}), 2);
    EXPECT_TRUE(car.Damage()->repaired);
}

TEST_F(WorldProps, WheelsDoNotClimbAnyPartOfAProp) {
    Motra_CarController& car = Spawn();
    SceneObject& plank = SceneObject::Create("Plank");
    // The collider is put on a child, right under the first wheel, while `Motra_Prop` is later
    // added to the parent: the prop has to cover the colliders below it too.
    plank.AddChild("Board", car.AllWheelColliders()[0]->CurrentHit()->point).Add<BoxCollider>().SetSize(Vec3(0.1f));
    Steps(1);
    // Shows that the wheel does stand on the board at first; without this the last check would
    // prove nothing.
    EXPECT_NE(car.AllWheelColliders()[0]->CurrentHit()->collider, ground);
    plank.Add<Motra_Prop>();
    Steps(1);
    EXPECT_EQ(car.AllWheelColliders()[0]->CurrentHit()->collider, ground);
}

TEST_F(WorldProps, EachMachineStaysOnItsHingeAndDamagesACar) {
    struct Case {
        const char *name, *part;
        float play;       ///< m that the part's origin may move
        float runUp = 0;  ///< m
    };
    for (const Case& machine : {Case{"Hammer", "Pendulum", 0}, {"Press", "Ram", 1.1f}, {"Shredder", "Drum", 0, 5}}) {
        SCOPED_TRACE(machine.name);
        Motra_CarController& car = Spawn();
        // The cars and machines of earlier cases stay in the world, so the place is spread out
        // from this car's own spawn position.
        const Vec3 place = Flat(car.Object().Position()) * 5.f + kForward * 50.f;
        const SceneObject& part = *Put(machine.name, place).FindChild(machine.part);
        const Vec3 hinge = part.Position();
        // The machine runs for a while before the car comes, so that a part creeping off its hinge
        // has time to show.
        Advance(12);
        // A car that does not drive in is put there while the part is out of the way.
        ASSERT_TRUE(Until(8, [&] { return machine.runUp > 0 || part.Get<Body>()->WorldCenterOfMass().y > 2.2f; }));
        // With a run-up of 5 the car starts 5 m back at 5 m/s and arrives in about a second; with
        // 0 it is set down at rest in the machine.
        car.Rigid().Launch({place - kForward * machine.runUp, {}}, kForward * machine.runUp);
        EXPECT_TRUE(Until(8, [&] { return !car.Damage()->repaired; }));
        // The allowance is 0.15 m, on top of the stroke for the press: 1.25 m in all.
        EXPECT_LT(Distance(part.Position(), hinge), machine.play + 0.15f);
    }
}

TEST_F(WorldProps, AHammerWithoutAJointSaysSoAndStops) {
    SceneObject& object = SceneObject::Create("Mallet");
    object.Add<Body>();
    const auto& hammer = object.Add<Motra_CrashHammer>();
    Frame();
    EXPECT_FALSE(hammer.IsEnabled());
    EXPECT_THAT(log.infos, Contains(StartsWith("Configurable Joint of the Mallet not found!")));
}

}  // namespace
