/*
 * Compares a four-wheeled car with textbook mechanics: wheel loads, braking distance,
 * acceleration, turning circle and straight running. Every test runs once per step length in the
 * suite below, because the results must not depend on it. Cars are placed on the ground, given
 * torque, brakes or a launch speed, and measured after they have had time to settle. Long waits go
 * through AdvanceAwake where a sleeping body would make the check meaningless.
 */
#include <gtest/gtest.h>

#include "engine/physics/Terrain.h"
#include "tests/kit/PlainCar.h"
#include "tests/kit/TestWorld.h"

namespace {

constexpr float kG = 9.81f, kWeight = PlainCar::kMass * kG;

class Wheels : public testing::TestWithParam<float>, public TestWorld {
protected:
    // The step length is set before a test creates anything, so the whole run uses it.
    Wheels() { Clock::SetStepLength(GetParam()); }

    /// Runs without letting the body sleep, which would hide creep and jitter.
    void AdvanceAwake(
        Body& body, float seconds, const std::function<void()>& eachFrame = [] {}) {
        // Frames last 0.02 s whatever the step length, so with 5 ms steps `eachFrame` sees the
        // state after every fourth step.
        for (int frame = 0; frame < seconds * 50; ++frame) {
            body.WakeUp();
            Frame(0.02);
            eachFrame();
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Step, Wheels, testing::Values(0.02f, 0.005f),
                         [](const auto& step) { return fmt::format("{}ms", RoundToInt(step.param * 1000)); });

TEST_P(Wheels, CarryTheWeightAtTheTargetHeightAndStayStill) {
    AddGround();
    PlainCar car({{0, 0.3f, 0}, {}});
    EXPECT_EQ(car.wheels[0]->Hit().point, Vec3());
    Advance(2);
    const Vec3 rest = car.object.Position();
    float fastest = 0;
    AdvanceAwake(car.body, 60, [&] { fastest = std::max(fastest, car.Speed()); });

    EXPECT_LT(fastest, 1e-3);
    EXPECT_LT(Distance(car.object.Position(), rest), 1e-3);
    EXPECT_NEAR(rest.y, 0, 1e-3);
    for (int i = 0; i < 4; ++i) {
        // The centre of mass lies 0.1 m ahead of the middle of a 2.6 m wheelbase. Each front wheel
        // bears 1.4 / 2.6 / 2 = 27 % of the weight, each rear wheel 23 %.
        const float leverShare = (1.3f + (i < 2 ? 0.1f : -0.1f)) / 2.6f / 2;
        EXPECT_NEAR(car.wheels[i]->Hit().load, kWeight * leverShare, 10);
        EXPECT_NEAR(car.wheels[i]->Extension(), 0.5, 0.005);
    }
}

TEST_P(Wheels, HoldOnASlopeWhenBrakedAndRollWhenReleased) {
    AddGround(15, 400);
    for (float heading : {0.f, 50.f, 90.f}) {
        PlainCar car({{heading, 0, 0}, FromEuler(-15, 0, 0) * FromEuler(0, heading, 0)});
        car.SetBrakes(2000);
        Advance(2);
        const Vec3 rest = car.object.Position();
        AdvanceAwake(car.body, 60);
        EXPECT_LT(Distance(car.object.Position(), rest), 2e-3) << heading;
        EXPECT_EQ(car.wheels[2]->Rpm(), 0);
        // Only the car that points straight along the slope goes on to the rolling part.
        if (heading != 0) continue;

        Advance(3);
        ASSERT_TRUE(car.body.IsAsleep());
        // Releasing the brakes has to wake the sleeping car, or it would stay where it is.
        car.SetBrakes(0);
        Advance(2);
        // A solid wheel resists spinning up like half its mass added to the car, so four wheels of
        // 20 kg count as 40 kg more.
        const float rollingMass = PlainCar::kMass + 4 * 20 / 2;
        EXPECT_NEAR(car.Speed(), 2 * kWeight * std::sin(15 * kDegToRad) / rollingMass, 0.15);
    }
}

TEST_P(Wheels, StopLockedInTheTextbookDistance) {
    AddGround();
    for (float stiffness : {1.f, 0.4f, 1.6f}) {
        PlainCar car;
        for (Wheel* wheel : car.wheels) wheel->forwardFriction.stiffness = stiffness;
        const float speed = 100 / kKmhPerMps, friction = 0.5f * stiffness;
        car.body.Launch({{stiffness * 100, 0, 0}, {}}, kForward * speed);
        car.SetBrakes(10000);
        Advance(1);
        EXPECT_EQ(car.wheels[0]->Rpm(), 0);
        EXPECT_EQ(car.wheels[0]->Hit().forwardSlip, -1);
        Advance(16);
        EXPECT_LT(car.Speed(), 0.01);
        // The distance is v² / (2 µ g): 78.7 m at a friction of 0.5. At stiffness 0.4 the stop
        // takes about 14 s, which fits in the 17 s simulated.
        EXPECT_NEAR(car.object.Position().z / (speed * speed / (2 * friction * kG)), 1, 0.03) << stiffness;
    }
}

TEST_P(Wheels, TurnTorqueIntoAccelerationUntilTheySpin) {
    AddGround();
    PlainCar car;
    Advance(4);
    ASSERT_TRUE(car.body.IsAsleep());
    car.SetMotors(300);
    Advance(3);
    EXPECT_NEAR(car.Speed(), 3 * (4 * 300 / PlainCar::kRadius) / (PlainCar::kMass + 4 * 20 / 2), 0.25);

    // Far more torque than the tyres can pass on. Once they spin, friction alone sets the
    // acceleration, 0.5 g, however strong the motor is; the half second before measuring lets them
    // break loose.
    car.SetMotors(3000);
    Advance(0.5);
    const float before = car.Speed();
    Advance(1);
    EXPECT_EQ(car.wheels[2]->Hit().forwardSlip, 1);
    EXPECT_NEAR(car.Speed() - before, 0.5f * kG, 0.25);
}

TEST_P(Wheels, TurnOnTheCircleOfWheelbaseAndSteerAngle) {
    AddGround();
    PlainCar car;
    car.Steer(15);
    // The torque falls as the car nears 2 m/s, which holds it at a slow, steady speed with little
    // slip.
    AdvanceAwake(car.body, 12, [&] { car.SetMotors(200 * (2 - car.Speed())); });
    // The rear wheels do not steer, so their axle follows the circle of radius wheelbase /
    // tan(angle). Speed over yaw rate gives the radius actually driven.
    const Vec3 rearAxle = car.body.SimulatedPose().ToWorld({0, 0, -PlainCar::kWheelbase / 2});
    const float radius = Length(car.body.VelocityAt(rearAxle)) / car.body.AngularVelocity().y;
    EXPECT_NEAR(radius / (PlainCar::kWheelbase / std::tan(15 * kDegToRad)), 1, 0.03);
    EXPECT_LT(car.wheels[2]->Hit().sidewaysSlip, 0) << "in a right turn the tyres slide to the left";
}

TEST_P(Wheels, HoldAStraightLineAt250AndShrugOffANudge) {
    AddGround();
    PlainCar car;
    const Quat heading = FromEuler(0, 30, 0);
    car.body.Launch({{}, heading}, heading * kForward * (250 / kKmhPerMps));
    car.SetMotors(50);
    Advance(20);
    EXPECT_NEAR(car.Speed() * kKmhPerMps, 250, 5);
    // Turning the position back by the heading leaves the sideways drift in x.
    EXPECT_LT(std::abs((Inverse(heading) * car.object.Position()).x), 0.5);

    car.body.AddTorque(kUp * 0.1f, Push::VelocityChange);
    Advance(5);
    EXPECT_LT(Length(car.body.AngularVelocity()), 1e-3);
}

TEST_P(Wheels, BumpStopsBearWhatTheSpringsCannot) {
    AddGround();
    PlainCar car;
    AdvanceAwake(car.body, 0.02f);
    for (int step = 0; step < 3 / GetParam(); ++step) {
        car.body.AddForce(-kUp * 3.f * kWeight);  // the springs are through at 1.57 weights more
        // A frame is exactly one step here, so the force is renewed for each step.
        Frame(GetParam());
    }
    EXPECT_NEAR(car.object.Position().y, -0.1, 0.005);
    float load = 0;
    for (const Wheel* wheel : car.wheels) load += wheel->Hit().load;
    // The car's own weight plus the 3 pressed on it make 4, so the reported load must include what
    // the stops bear.
    EXPECT_NEAR(load / kWeight, 4, 0.05);
}

TEST_P(Wheels, GiveNoGripAtStiffnessZeroAndNoForceWhenDisabled) {
    AddGround();
    PlainCar car;
    for (Wheel* wheel : car.wheels) wheel->forwardFriction.stiffness = wheel->sidewaysFriction.stiffness = 0;
    car.SetBrakes(5000);
    car.body.SetVelocity({0.3f, 0, 0.2f});
    Advance(2);
    EXPECT_LT(Distance(car.body.Velocity(), {0.3f, 0, 0.2f}), 1e-3);

    const Vec3 lastTouch = car.wheels[0]->Hit().point;
    for (Wheel* wheel : car.wheels) wheel->SetEnabled(false);
    Advance(2);
    EXPECT_NEAR(car.object.Position().y, -0.25, 0.02) << "it lies on its hull";
    EXPECT_FALSE(car.wheels[0]->IsGrounded());
    // A disabled wheel keeps its last hit, so IsGrounded has to be asked before Hit is trusted.
    EXPECT_EQ(car.wheels[0]->Hit().point, lastTouch);
}

TEST_P(Wheels, MountAKerbOntoTerrainWithoutBeingThrown) {
    AddGround();
    const auto field = std::make_shared<TerrainData>();
    field->size = {200, 0.15f, 200};
    field->heightResolution = 21;
    // All samples at 1 make a flat field 0.15 m high, whose edge at z = 10 is the kerb.
    field->heights.assign(21 * 21, 1);
    SceneObject& park = SceneObject::Create("Park");
    park.SetPosition({-100, 0, 10});
    auto& terrain = park.Add<Terrain>();
    terrain.SetData(field);
    terrain.material = std::make_shared<SurfaceMaterial>();

    PlainCar car;
    car.body.Launch({}, kForward * 20.f);
    float highest = 0;
    AdvanceAwake(car.body, 4, [&] { highest = std::max(highest, car.object.Position().y); });
    EXPECT_LT(highest, 0.3);
    EXPECT_NEAR(car.object.Position().y, 0.15, 0.005);
    EXPECT_GT(car.Speed(), 18.5);
    EXPECT_EQ(car.wheels[3]->Hit().material, terrain.material);
}

}  // namespace
