/*
 * Checks the parts that hang on a car's body: panels that come loose, break off and are repaired,
 * the leaning body, the brake calipers, the contact shadow and the constraint that holds a group
 * of children. Damage is given directly as an impulse through OnCollision, and the car is then
 * driven or launched so that physics acts on the part. Places are mostly compared in the frame of
 * the car or of its tilting body, which keeps the car's own motion out of the result.
 */
#include "engine/physics/FollowConstraint.h"
#include "tests/vehicle/CarWorld.h"
#include "vehicle/Scripts/Others/Motra_ParentConst.h"
#include "vehicle/Scripts/Vehicle/Motra_BodyTilt.h"
#include "vehicle/Scripts/Vehicle/Motra_Caliper.h"
#include "vehicle/Scripts/Vehicle/Motra_DetachablePart.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

using namespace testing;

namespace {

class Bodywork : public CarWorld {
protected:
    // The panel must exist, as the result of the search is used unchecked.
    static Motra_DetachablePart& Panel(const Motra_CarController& car, const std::string& name) {
        return *car.Object().FindChild("Panels/" + name)->Get<Motra_DetachablePart>();
    }
    static Motra_BodyTilt& Tilt(const Motra_CarController& car) { return *car.OtherAddonsManager()->BodyTilt(); }
    static Vec3 PlaceOn(const SceneObject& frame, const Component& part) {
        return frame.ToLocal(part.Object().Position());
    }
};

TEST_F(Bodywork, ALooseDoorSwingsOnItsHingeAndDoesNotPullTheCar) {
    // The twin gets the same keys but keeps its door shut, so any pull by the loose door shows as
    // a gap between the two cars.
    Motra_CarController &car = Spawn(), &twin = Spawn();
    Motra_DetachablePart& door = Panel(car, "DoorLeft");
    const Vec3 hinge = PlaceOn(car.Object(), door);
    // The first blow only weakens the door; the second, equally hard, sets it loose.
    door.OnCollision(10);
    EXPECT_FLOAT_EQ(door.strength, 60);
    EXPECT_FALSE(door.IsLoose());
    door.OnCollision(10);
    EXPECT_TRUE(door.IsLoose());

    Hold("W");
    Advance(5);
    Hold("W", false);
    Hold("S");
    float widest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Frame();
        ASSERT_LT(Distance(PlaceOn(car.Object(), door), hinge), 0.05f) << frame;
        // The angle is signed about the vertical, so only swinging in the opening direction raises
        // the maximum.
        widest = std::max(widest, SignedAngle(car.Object().Forward(), door.Object().Forward(), kUp));
    }
    EXPECT_NEAR(widest, door.Joint()->highAngle.x, 5) << "braking throws it open";
    EXPECT_NEAR(car.Object().Position().z, twin.Object().Position().z, 0.05f);
}

TEST_F(Bodywork, ABrokenPartFallsLiesAWhileAndComesBackOntoAMovingCar) {
    Motra_CarController& car = Spawn();
    Motra_DetachablePart& bumper = Panel(car, "RearBumper");
    const Vec3 place = PlaceOn(car.Object(), bumper);
    bumper.deactiveAfterSeconds = 2;
    // A blow of 14 breaks the bumper off, whereas 7 further down only loosens it.
    bumper.OnCollision(14);
    Launch(car, 100);
    Advance(1.9);
    EXPECT_TRUE(bumper.Object().IsActive());
    // The car started at the origin, so the place on the car is also the place in the world; the
    // bumper stays there while the car drives off.
    EXPECT_NEAR(bumper.Object().Position().z, place.z, 1);
    EXPECT_NEAR(bumper.partColliders[0]->WorldBounds().min.y, 0, 0.05f);
    Advance(0.2);
    EXPECT_FALSE(bumper.Object().IsActive());

    bumper.OnRepair();
    Advance(0.2);
    EXPECT_TRUE(bumper.Object().IsActive());
    // Measured on the tilting body, because the moving car may lean while the part is put back.
    EXPECT_LT(Distance(PlaceOn(Tilt(car).tiltRoot(), bumper), place), 1e-3f);
    bumper.OnCollision(7);
    Advance(0.5);
    EXPECT_LT(Distance(PlaceOn(car.Object(), bumper), place), 0.05f) << "loose again, on the same hinge";
}

TEST_F(Bodywork, ARepairCallsOffTheVanishingAndShedPartsEndWithTheirCar) {
    Motra_CarController& car = Spawn();
    // The leading colons pick the engine's Ref, as testing has a Ref of its own.
    const ::Ref<Motra_DetachablePart> boot = &Panel(car, "Boot");
    boot->deactiveAfterSeconds = 1;
    boot->OnCollision(100);
    Advance(0.7);
    // The first break would hide the boot at 1 s and the second at 1.7 s. At 1.4 s it is still
    // there only if the repair cancelled the first countdown.
    boot->OnRepair();
    boot->OnCollision(100);
    Advance(0.7);
    EXPECT_TRUE(boot->Object().IsActive());

    Destroy(&car.Object());
    Advance(0.1);
    EXPECT_FALSE(boot);
}

TEST_F(Bodywork, APartWithoutAJointIsLeftAlone) {
    Motra_CarController& car = Spawn("Hatchback", [](const VehicleBuild& build) {
        // Added to the template before the car is spawned, so the part wakes up without a joint
        // and logs its warning then.
        build.root.FindChild("Panels")->AddChild("Badge", {0, 1, 2}).Add<Motra_DetachablePart>();
    });
    Motra_DetachablePart& badge = Panel(car, "Badge");
    EXPECT_THAT(log.warnings, ElementsAre("Configurable Joint not found for Badge!"));
    badge.OnCollision(100);
    EXPECT_FALSE(badge.broken);
    badge.OnRepair();
    EXPECT_LT(Distance(PlaceOn(car.Object(), badge), {0, 1, 2}), 1e-4f);
}

TEST_F(Bodywork, TheBodyLeansOutOfATurnWithItsPanelsAndWithoutItsColliders) {
    Motra_CarController& car = Spawn("Hatchback", [](const VehicleBuild& build) {
        build.model.body->AddChild("Rack", kUp * 1.6f).Add<BoxCollider>().SetSize({1, 0.1f, 2});
    });
    Motra_BodyTilt& tilt = Tilt(car);
    // Without smoothing the body takes its full lean within one frame.
    tilt.tiltSmoothSpeed = 0;
    tilt.maxTiltAngle = 7;
    const auto leanAt = [&](float speed, Vec3 spin) {
        car.Rigid().SetVelocity(car.Object().Forward() * speed);
        car.Rigid().SetAngularVelocity(spin);
        // A tiny frame with the clock stopped lets the tilt update while physics leaves the
        // velocities as set.
        Frame(1e-5);
        const Vec3 euler = tilt.tiltRoot().LocalEuler();
        // Euler angles may come back as 353 for -7, so they are turned into signed differences.
        return Vec2(AngleDifference(0, euler.x), AngleDifference(0, euler.z));
    };
    const Vec3 doorPlace = PlaceOn(tilt.tiltRoot(), Panel(car, "DoorLeft"));
    Clock::SetScale(0);
    // The roll reaches the maximum of 7 and the pitch half of it. Reversing with the same yaw
    // flips the roll.
    EXPECT_LT(Distance(leanAt(10, {5, 5, 0}), {3.5f, 7}), 0.01f);
    EXPECT_LT(Distance(leanAt(-10, {-5, 5, 0}), {-3.5f, -7}), 0.01f);
    EXPECT_LT(Distance(PlaceOn(tilt.tiltRoot(), Panel(car, "DoorLeft")), doorPlace), 1e-3f);

    // Colliders are moved out of the leaning body, so that leaning does not move the car's
    // collision shape.
    EXPECT_FALSE(tilt.tiltRoot().GetInChildren<Collider>());
    const auto& rack = *tilt.Object().FindChild("Body_Colliders/Rack_Collider")->Get<BoxCollider>();
    EXPECT_EQ(rack.Size(), Vec3(1, 0.1f, 2));
    EXPECT_LT(Distance(PlaceOn(car.Object(), rack), kUp * 1.6f), 1e-3f);
}

TEST_F(Bodywork, CalipersStayAtTheirHubsAndSteerWithoutSpinning) {
    Motra_CarController& car = Spawn();
    Hold("W");
    Hold("D");
    Advance(1.5);
    const std::vector<Motra_Caliper*> calipers = car.Object().GetAllInChildren<Motra_Caliper>();
    ASSERT_THAT(calipers, SizeIs(4));
    // Without a clear steering angle, the rotation check below could not tell a steered caliper
    // from a straight one.
    EXPECT_GT(calipers[0]->wheelCollider->WheelCollider()->steerAngle, 5);
    for (const Motra_Caliper* caliper : calipers) {
        const Motra_WheelCollider& wheel = *caliper->wheelCollider;
        EXPECT_LT(Distance(caliper->Object().Position(), wheel.wheelModel->Position()), 0.01f);
        // The car's rotation and the steering alone; a caliper that spun with its wheel would
        // differ from this.
        const Quat steered = car.Object().Rotation() * FromEuler(0, wheel.WheelCollider()->steerAngle, 0);
        EXPECT_LT(Angle(caliper->Object().Rotation(), steered), 1);
    }
}

TEST_F(Bodywork, TheContactShadowShowsOnlyUnderACarOnItsWheels) {
    Motra_CarController& car = Spawn();
    const auto showsAt = [&](const Pose& pose) {
        car.Rigid().Launch(pose, {});
        // A car drops only about 0.2 m in this time, so the one placed at 5 m is still in the air.
        Advance(0.2);
        return car.Object().FindChild("ContactShadow")->Get<MeshRenderer>()->IsEnabled();
    };
    EXPECT_FALSE(showsAt({kUp * 5.f, {}}));
    EXPECT_FALSE(showsAt({kUp * 1.5f, FromEuler(0, 0, 180)}));
    EXPECT_TRUE(showsAt({}));
}

TEST_F(Bodywork, ADissolvedHolderLeavesItsChildrenWhereTheyWere) {
    SceneObject &parent = SceneObject::Create("Parent"), &leader = SceneObject::Create("Leader");
    const ::Ref<Motra_ParentConst> holder = &parent.AddChild("Holder").Add<Motra_ParentConst>();
    SceneObject &first = holder->Object().AddChild("First", kUp), &second = holder->Object().AddChild("Second");
    holder->ParentConstraint().source = &leader;
    leader.SetPosition({5, 0, 0});
    Frame();
    holder->Restore();
    Frame();
    EXPECT_THAT(parent.Children(), ElementsAre(&first, &second));
    // The leader drew the holder to x = 5 and the child sat 1 above it; the child keeps that place
    // under its new parent.
    EXPECT_EQ(first.Position(), Vec3(5, 1, 0));
}

}  // namespace
