/*
 * Puts a spawned car through steering, changing surfaces, kerbs, tyre loss, slides and a
 * roll-over, and compares the outcome with geometry or physics. A test sets inputs or a launch
 * speed, lets simulated time pass, then reads the wheel colliders, the aids or the rigid body. The
 * three fixture names are aliases of one class, so they group the tests but share the same set-up.
 */
#include "content/city/CityLayout.h"
#include "content/vehicles/Vehicles.h"
#include "tests/vehicle/CarWorld.h"
#include "vehicle/Scripts/Vehicle/Motra_AeroDynamics.h"
#include "vehicle/Scripts/Vehicle/Motra_Axle.h"
#include "vehicle/Scripts/Vehicle/Motra_Engine.h"
#include "vehicle/Scripts/Vehicle/Motra_Stability.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

using Wheels = CarWorld;
using DrivingAids = CarWorld;
using Aerodynamics = CarWorld;

TEST_F(Wheels, SteerAboutOneCentreAndShowIt) {
    Motra_CarController& car = Spawn();
    const auto [left, right] = car.FrontAxle()->Wheels();
    for (const char* key : {"A", "D"}) {
        Hold(key);
        Advance(1);
        const auto reach = [](Motra_WheelCollider* wheel) {
            return wheel->wheelbase / std::tan(wheel->WheelCollider()->steerAngle * kDegToRad);
        };
        EXPECT_NEAR(reach(left) - reach(right), left->trackWidth, 1e-3);
        EXPECT_NEAR(AngleDifference(car.Object().Euler().y, left->wheelModel->Euler().y),
                    left->WheelCollider()->steerAngle, 0.5f);
        EXPECT_NEAR(left->wheelModel->Position().y, 0.35f, 0.005f);
        Hold(key, false);
    }
}

TEST_F(Wheels, FindTheirGroundByMaterialAndByTheTopPaintedLayer) {
    auto field = std::make_shared<TerrainData>();
    field->size = {40, 1, 40};
    field->heightResolution = 2;
    field->heights.assign(4, 0);
    field->splatWidth = field->layerCount = 2;
    field->splatHeight = 1;
    // Weights run texel by texel: the one at low x is all layer 0, the other 0.9 of layer 0 and
    // 0.1 of layer 1. The thin upper layer must still win, so x = 130 expects index 2.
    field->splatWeights = {1, 0, 0.9f, 0.1f};
    SceneObject& land = SceneObject::Create("Land");
    land.SetPosition({100, 1, 0});
    land.Add<Terrain>([&](Terrain& terrain) {
        terrain.material = Resources::Load<SurfaceMaterial>("Surfaces/Terrain");
        terrain.SetData(field);
    });
    AddSlab("Surfaces/Gravel", {50, 0, 20}, {20, 2, 20});

    Motra_CarController& car = Spawn();
    const Motra_WheelCollider& wheel = *car.RearAxle()->leftWheelCollider;
    // The stop at the origin puts index 0 between two stops of index 2, so the last one must be
    // found anew.
    for (const auto& [place, index] :
         {std::pair{Vec3(110, 1, 20), 1}, {{130, 1, 20}, 2}, {{0, 0, 0}, 0}, {{50, 1, 20}, 2}}) {
        Motra::Transport(place, {});
        Advance(1);
        EXPECT_EQ(wheel.groundIndex, index) << place.x;
        EXPECT_NEAR(wheel.WheelCollider()->forwardFriction.stiffness,
                    wheel.MotraGroundMaterials().frictions[index].forwardStiffness, 0.01f);
    }
}

// The slab starts at z = 10 and its top is one kerb height up. At 20 km/h the car covers up to
// 16.7 m in 3 s, about 15.7 m of it along z. The heading of 20 degrees makes the wheels meet the
// edge one after another.
TEST_F(Wheels, EveryCarMountsACityKerbSlowlyAndFast) {
    const float height = CityLayout::Get().kerbHeight;
    AddSlab("Surfaces/Asphalt", {0, 0, 510}, {1000, 2 * height, 1000});
    for (const char* name : kPlayerCars)
        for (const float speed : {20.f, 150.f}) {
            Motra_CarController& car = Spawn(name);
            car.Object().SetEuler({0, 20, 0});
            Launch(car, speed);
            Advance(3);
            EXPECT_NEAR(car.Object().Position().y, height, 0.04f) << name << speed;
            EXPECT_GT(car.speed, speed * 0.6f) << name << speed;
            EXPECT_NEAR(car.Object().Euler().y, 20, 5) << name << speed;
            DestroyNow(&car.Object());
        }
}

TEST_F(Wheels, AFlatTyreRegainsItsSizeAlsoAfterAReset) {
    Motra_WheelCollider& wheel = *Spawn().FrontAxle()->leftWheelCollider;
    // Going flat takes the radius to 0.8 of its size, from 0.35 to 0.28. The second call must not
    // shrink it again to 0.224.
    wheel.Deflate();
    wheel.Deflate();
    Advance(1);
    EXPECT_FLOAT_EQ(wheel.WheelCollider()->radius, 0.28f);
    EXPECT_LT(wheel.WheelCollider()->forwardFriction.stiffness, 0.1f);
    // A restart while flat must not make 0.28 the full size, or Inflate could not return to 0.35.
    wheel.SetEnabled(false);
    wheel.SetEnabled(true);
    wheel.Inflate();
    EXPECT_FLOAT_EQ(wheel.WheelCollider()->radius, 0.35f);
}

TEST_F(Wheels, ALostWheelLiesOnTheRoadUntilRepair) {
    Motra_CarController& car = Spawn();
    Motra_WheelCollider& wheel = *car.RearAxle()->leftWheelCollider;
    wheel.DetachWheel();
    Advance(2);
    // What lies on the road is a clone, found by the model's name; the model itself stays with the
    // car, hidden until the repair.
    const SceneObject* loose = Scenes::FindByName(wheel.wheelModel->name + "(Clone)");
    ASSERT_TRUE(loose);
    EXPECT_NEAR(loose->Position().y, 0.25f, 0.15f);
    EXPECT_FALSE(wheel.wheelModel->IsActive() || wheel.isGrounded);
    wheel.AddBrakeTorque(100);
    EXPECT_EQ(wheel.brakeTorque, 0);

    wheel.OnRepair();
    Advance(1);
    EXPECT_TRUE(wheel.wheelModel->IsActive() && wheel.isGrounded);
}

TEST_F(DrivingAids, ABSAndTCSKeepTheTyresNearTheirBestGripOnGrass) {
    ground->material = Resources::Load<SurfaceMaterial>("Surfaces/Grass");
    const auto meanSlip = [&](bool aided, const char* key, float speed) {
        Motra_CarController& car = Spawn();
        car.Stability()->ABS = car.Stability()->TCS = aided;
        car.FrontAxle()->brakeMultiplier = 0.7f;
        // At full revs the engine does not hold a spinning wheel back.
        car.Engine()->OverrideRPM(6000);
        // The comparison yields 1 for a standing start and 0 for a rolling one, so only the
        // throttle runs get fuel.
        car.Engine()->fuelInput = speed == 0;
        car.Gearbox()->OverrideGear(1, 1, Motra_Gearbox::GearState::InForwardGear);
        Launch(car, speed);
        Hold(key);
        Advance(1.2);
        float sum = 0;
        for (int step = 0; step < 50; ++step, Steps(1))
            sum += std::abs(car.FrontAxle()->leftWheelCollider->wheelHit.forwardSlip);
        Hold(key, false);
        return sum / 50;
    };
    EXPECT_GT(meanSlip(false, "S", 130), 0.95f);
    EXPECT_LT(meanSlip(true, "S", 130), 0.5f);
    EXPECT_LT(meanSlip(true, "W", 0), meanSlip(false, "W", 0) * 0.8f);
}

TEST_F(DrivingAids, ESPBrakesTheSideThatTheCarSlidesToAndLetsGoWhenSwitchedOff) {
    Motra_CarController& car = Spawn();
    Motra_Stability& aids = *car.Stability();
    const auto [left, right] = car.RearAxle()->Wheels();
    // A speed of 14 to the side and 25 ahead is a slide of about 29 degrees, which the right rear
    // brake has to answer alone.
    car.Rigid().Launch(car.Object().WorldPose(), {14, 0, 25});
    car.Rigid().SetAngularVelocity({0, -1, 0});
    Hold("D");
    aids.tractionHelperStrength = 1;
    Steps(12);
    EXPECT_TRUE(aids.ESPEngaged);
    EXPECT_GT(right->WheelCollider()->brakeTorque, 200);
    EXPECT_EQ(left->WheelCollider()->brakeTorque, 0);
    EXPECT_LT(car.FrontAxle()->tractionHelpedSidewaysStiffness, 0.95f);

    // One step has to be enough to release the brake and to bring the stiffness back to exactly 1.
    aids.ESP = aids.tractionHelper = false;
    Steps(1);
    EXPECT_FALSE(aids.ESPEngaged);
    EXPECT_EQ(right->WheelCollider()->brakeTorque, 0);
    EXPECT_EQ(car.FrontAxle()->tractionHelpedSidewaysStiffness, 1);
}

TEST_F(DrivingAids, EachYawHelperCalmsASpin) {
    // Takes a pointer to the switch under test, or null for none, and returns the yaw rate left
    // half a second after a spin of 5. Strengths and drift limit are equal in all runs, so the
    // switch makes the difference.
    const auto spinLeft = [&](bool Motra_Stability::*helper) {
        Motra_CarController& car = Spawn();
        Motra_Stability& aids = *car.Stability();
        Advance(2);
        aids.ESP = aids.steeringHelper = aids.tractionHelper = false;
        aids.steerHelperStrength = aids.angularDragHelperStrength = 1;
        aids.maxDriftAngle = 5;
        if (helper) aids.*helper = true;
        Launch(car, 200);
        car.Rigid().SetAngularVelocity({0, 5, 0});
        Advance(0.5);
        const float spin = car.Rigid().AngularVelocity().y;
        DestroyNow(&car.Object());
        return spin;
    };
    const float unaided = spinLeft(nullptr);
    for (auto helper :
         {&Motra_Stability::steeringHelper, &Motra_Stability::angularDragHelper, &Motra_Stability::driftAngleLimiter})
        EXPECT_LT(spinLeft(helper), unaided * 0.9f);
}

TEST_F(Aerodynamics, DownforceLoadsTheTyres) {
    Motra_CarController& car = Spawn();
    car.AeroDynamics()->downForce = 10;
    Launch(car, 180);
    Advance(1.5);
    float load = 0;
    for (const Motra_WheelCollider* wheel : car.AllWheelColliders()) load += wheel->wheelHit.load;
    // The tyres carry the weight plus 1.5 times the squared speed in m/s: at 144 km/h, 40 m/s,
    // that adds 2400 N. The speed is read now because it need not be the launch speed any more.
    EXPECT_NEAR(load, car.Rigid().mass * 9.81f + 1.5f * Square(car.speed / kKmhPerMps), 100);
}

TEST_F(Aerodynamics, ACarOnItsRoofIsSetUprightOnItsHeading) {
    Motra_CarController& car = Spawn();
    Motra::Transport({0, 1.6f, 0}, FromEuler(0, 70, 180));
    // The car has to be still on its roof here, since it is righted only after a delay; the second
    // wait covers that.
    Advance(2.8);
    EXPECT_LT(car.Object().Up().y, 0);
    Advance(4);
    EXPECT_GT(car.Object().Up().y, 0.99f);
    EXPECT_NEAR(car.Object().Euler().y, 70, 10);
}

}  // namespace
