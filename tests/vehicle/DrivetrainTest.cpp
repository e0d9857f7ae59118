/*
 * Runs cars in a simulated world and checks how torque, revs and gears pass from the engine
 * through clutch, gearbox and differentials to the wheels. The tests set a state or press keys,
 * let steps or seconds go by and then read the modules' fields. Three of them first hold the car
 * in a fixed state at peak revs, so that the expected numbers can be worked out by hand. Others
 * wait with Until, which gives true if its condition comes to hold within the time and false if
 * the time runs out.
 */
#include "tests/vehicle/CarWorld.h"
#include "vehicle/Scripts/Vehicle/Motra_Axle.h"
#include "vehicle/Scripts/Vehicle/Motra_Clutch.h"
#include "vehicle/Scripts/Vehicle/Motra_Differential.h"
#include "vehicle/Scripts/Vehicle/Motra_Engine.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

using Drivetrain = CarWorld;
using enum Motra_Gearbox::GearState;
using enum Motra_Gearbox::TransmissionType;

/// Full throttle at the torque peak in third gear, on a car that cannot move.
void PutOnTheDyno(Motra_CarController& car) {
    car.Rigid().kinematic = true;
    car.Engine()->OverrideRPM(car.Engine()->peakRPM);
    car.Engine()->fuelInput = 1;
    // A clutch input of zero lets the whole torque through. Gear index 2 below is third gear, as
    // indexes start at zero.
    car.Clutch()->OverrideInput(0);
    car.Gearbox()->OverrideGear(2, 1, InForwardGear);
}

TEST_F(Drivetrain, TorqueReachesTheWheelsInTheStepThatMadeIt) {
    Motra_CarController& car = Spawn();
    // 2 pi * 0.35 m * 7000 rpm / 0.85 * 60 / 1000 / 240 km/h
    EXPECT_NEAR(car.differentialRatio, 4.528f, 1e-3);
    PutOnTheDyno(car);
    Steps(1);
    // The engine's 200 Nm times the gear ratio 1.66 and the differential ratio 4.528 makes about
    // 1503 Nm, and a front wheel gets half, about 752. A single step has to carry it the whole
    // way, so a module that ran before its supplier would show up here as a late torque.
    EXPECT_NEAR(car.FrontAxle()->leftWheelCollider->WheelCollider()->motorTorque, 200 * 1.66f * 4.528f / 2, 1);
    EXPECT_EQ(car.RearAxle()->leftWheelCollider->WheelCollider()->motorTorque, 0);

    car.Differentials()[0]->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(car.FrontAxle()->leftWheelCollider->WheelCollider()->motorTorque, 0);
}

TEST_F(Drivetrain, TwoDifferentialsShareTheTorqueAndFollowTheTopSpeed) {
    Motra_CarController& car = Spawn("SUV");
    PutOnTheDyno(car);
    car.Engine()->maximumSpeed = 150;
    Steps(3);
    EXPECT_NEAR(car.maximumSpeed, 150, 0.01f);
    for (const Motra_Differential* differential : car.Differentials())
        EXPECT_FLOAT_EQ(differential->receivedTorqueAsNM, car.producedGearboxTorque / 2);

    // Top speed falls as the overall ratio rises, so doubling the final drives turns 150 into 75.
    for (Motra_Differential* differential : car.Differentials()) differential->finalDriveRatio *= 2;
    car.Engine()->RetrieveMaximumSpeed();
    EXPECT_NEAR(car.Engine()->maximumSpeed, 75, 0.01f);
}

TEST_F(Drivetrain, ADifferentialFavoursTheSlowerWheelByItsType) {
    using enum Motra_Differential::DifferentialType;
    Motra_CarController& car = Spawn();
    Motra_Differential& differential = *car.Differentials()[0];
    // The torque is handed in directly below, so the gearbox is switched off to leave that as the
    // one source.
    car.Gearbox()->SetEnabled(false);
    differential.finalDriveRatio = 3.73f;
    // The left wheel is set to turn faster, so the right one is favoured. 100 Nm times 3.73 makes
    // 373: the open type sends it all to the right, the limited type splits it 40 to 60 and the
    // locked type in half. Negative torque splits the same way and keeps its sign.
    for (const auto& [type, given, left, right] : {std::tuple{Open, 100.f, 0.f, 373.f},
                                                   {Limited, 100, 149.2f, 223.8f},
                                                   {Limited, -100, -149.2f, -223.8f},
                                                   {FullLocked, 100, 186.5f, 186.5f}}) {
        differential.differentialType = type;
        differential.ReceiveOutput({.NM = given});
        car.FrontAxle()->leftWheelCollider->WheelCollider()->SetRpm(300);
        car.FrontAxle()->rightWheelCollider->WheelCollider()->SetRpm(100);
        Steps(1);
        EXPECT_NEAR(differential.outputLeft, left, 0.01f);
        EXPECT_NEAR(differential.outputRight, right, 0.01f);
    }
}

TEST_F(Drivetrain, EachEngineEffectScalesTheTorque) {
    // The changes pile up on one engine, so the order of the rows matters. Multiply lasts one
    // step, as the second row is back at 200, and it is capped at 1.8, which gives 360 for a
    // factor of 9. VVT adds a tenth and stays on, so the rows after it start from 220: 187 with
    // knock, then 158.95 with a cold engine as well.
    const std::pair<float, std::function<void(Motra_Engine&)>> cases[] = {
        {300, [](auto& engine) { engine.Multiply(1.5f); }},
        {200, [](auto&) {}},
        {360, [](auto& engine) { engine.Multiply(9); }},
        {220, [](auto& engine) { engine.enableVVT = true; }},
        {220 * 0.85f, [](auto& engine) { engine.knockFactor = 0.5f; }},
        {220 * 0.85f * 0.85f,
         [](auto& engine) {
             engine.simulateEngineTemperature = true;
             engine.engineTemperature = engine.ambientTemperature;
         }},
        {0, [](auto& engine) { engine.StopEngine(); }},
    };
    Motra_CarController& car = Spawn();
    PutOnTheDyno(car);
    for (const auto& [torque, change] : cases) {
        change(*car.Engine());
        Steps(1);
        EXPECT_NEAR(car.Engine()->producedTorqueAsNM, torque, 0.1f);
    }
}

TEST_F(Drivetrain, RevvingInNeutralMeetsTheLimiterAndALiftBlowsTheTurboOff) {
    Motra_CarController& car = Spawn("Supercar");
    const Motra_Engine& engine = *car.Engine();
    Tap("N");
    Hold("W");
    ASSERT_TRUE(Until(6, [&] { return engine.cutFuel; }));
    EXPECT_FALSE(Until(2, [&] { return engine.engineRPM > engine.maxEngineRPM + 100 || engine.engineRPM < 7500; }));
    EXPECT_LT(car.absoluteSpeed(), 0.1f);

    // The limiter cuts the fuel on and off, so this waits for a moment of full fuel with no
    // blow-out running. Otherwise the blow-out seen after the lift could be an earlier one.
    ASSERT_TRUE(Until(1, [&] { return engine.fuelInput == 1 && !engine.turboBlowOut; }));
    Hold("W", false);
    EXPECT_TRUE(Until(0.1, [&] { return engine.turboBlowOut; }));
    EXPECT_TRUE(Until(14, [&] { return engine.engineRPM < 1.15f * engine.minEngineRPM; }));
}

TEST_F(Drivetrain, TheStarterTakesASecond) {
    Motra_CarController& car = Spawn();
    // The engine is running after Spawn, so the first tap stops it and the second one starts it.
    Tap("I");
    Advance(0.8);
    EXPECT_LT(car.engineRPM, 1);
    Tap("I");
    Advance(0.9);
    EXPECT_TRUE(car.engineStarting && !car.engineRunning);
    Advance(1);
    EXPECT_NEAR(car.engineRPM, 780, 60);
}

TEST_F(Drivetrain, AShiftPassesNoTorqueAndTheAutomaticShiftsBackDown) {
    Motra_CarController& car = Spawn();
    const Motra_Gearbox& gearbox = *car.Gearbox();
    Hold("W");
    ASSERT_TRUE(Until(5, [&] { return gearbox.shiftingNow; }));
    EXPECT_GE(car.engineRPM, gearbox.shiftUpRPM);
    EXPECT_TRUE(gearbox.IsIn(Neutral) && gearbox.producedTorqueAsNM == 0);
    ASSERT_TRUE(Until(0.25, [&] { return gearbox.currentGear == 1; }));
    Hold("W", false);
    Hold("Space");
    EXPECT_TRUE(Until(6, [&] { return gearbox.currentGear == 0; }));
}

TEST_F(Drivetrain, AManualGearboxWaitsForTheDriverAndRefusesReverseAtSpeed) {
    Motra_CarController& car = Spawn();
    Motra::SetAutomaticGear(car, false);
    Hold("W");
    Advance(6);
    // First gear ends at 240 km/h * 0.85 / 4.35.
    EXPECT_NEAR(car.speed, 46.9f, 3);
    Hold("W", false);
    // The car is still in first gear at about 47 km/h, so one gear down would be reverse.
    Tap("PageDown");
    Advance(0.3);
    EXPECT_FALSE(car.reversingNow);

    Tap("4");
    Advance(0.3);
    EXPECT_EQ(car.currentGear, 3);
    // With a manual gearbox the brake key stops the car without going on into reverse. Reverse has
    // to be chosen with 0, after which the throttle gives a negative speed.
    Hold("S");
    Advance(4);
    EXPECT_NEAR(car.speed, 0, 0.1f);
    Hold("S", false);
    Tap("0");
    Hold("W");
    Advance(2);
    EXPECT_LT(car.speed, -10);
}

TEST_F(Drivetrain, TheLeverOverridesShiftsAndParkBrakes) {
    Motra_CarController& car = Spawn();
    Motra_Gearbox& gearbox = *car.Gearbox();
    gearbox.transmissionType = Automatic_DNRP;
    gearbox.automaticGearSelector = Motra_Gearbox::SemiAutomaticDNRPGear::N;
    // The wait is long enough for a shift to finish, so a gear that is still 0 means the lever
    // ruled it out.
    gearbox.ShiftUp();
    Advance(0.3);
    EXPECT_TRUE(gearbox.IsIn(Neutral) && gearbox.currentGear == 0);
    gearbox.automaticGearSelector = Motra_Gearbox::SemiAutomaticDNRPGear::P;
    Launch(car, 20);
    Hold("W");
    Advance(1.5);
    EXPECT_NEAR(car.speed, 0, 0.1f);
}

}  // namespace
