/*
 * Checks the car's add-ons by driving: nitrous, fuel tank, speed limiter, level of detail and the
 * recorder. Each test spawns a car, sets the fields of one add-on, holds simulated keys for a
 * while and reads what became of the engine, the inputs or the speed. Expected values are mostly
 * worked out from rates and times, so changing a default in an add-on can move them. The recorder
 * tests count physics steps instead of seconds, because a record holds one input per step.
 */
#include "engine/render/Camera.h"
#include "tests/vehicle/CarWorld.h"
#include "vehicle/Data/Motra_Records.h"
#include "vehicle/Scripts/Vehicle/Motra_Audio.h"
#include "vehicle/Scripts/Vehicle/Motra_Damage.h"
#include "vehicle/Scripts/Vehicle/Motra_Engine.h"
#include "vehicle/Scripts/Vehicle/Motra_FuelTank.h"
#include "vehicle/Scripts/Vehicle/Motra_Input.h"
#include "vehicle/Scripts/Vehicle/Motra_Lights.h"
#include "vehicle/Scripts/Vehicle/Motra_Limiter.h"
#include "vehicle/Scripts/Vehicle/Motra_Lod.h"
#include "vehicle/Scripts/Vehicle/Motra_Nos.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

using AddonsTest = CarWorld;
using Mode = Motra_Recorder::RecorderMode;

// A replay takes over inputs and gear, so the car counts as released only when none of the three
// flags is left.
bool IsOverridden(const Motra_CarController& car) {
    return car.Inputs()->overridePlayerInputs || car.Inputs()->overrideExternalInputs || car.Gearbox()->overrideGear;
}

TEST_F(AddonsTest, NitrousMultipliesTheTorqueAlikeAtAnyFrameRate) {
    Motra_CarController& car = Spawn();
    car.OtherAddonsManager()->Nos()->torqueMultiplier = 1.25f;
    // With the turbo off and the revs pinned below, nitrous is what remains to change the torque
    // between the two readings.
    car.Engine()->turboCharged = false;
    Hold("W");
    Advance(1);
    car.Engine()->OverrideRPM(4000);
    Advance(0.1);
    const float plain = car.Engine()->producedTorqueAsNM;
    ASSERT_GT(plain, 50);
    Hold("Left Shift");
    for (double framesPerSecond : {20, 60, 240}) {
        Advance(0.2, framesPerSecond);
        EXPECT_NEAR(car.Engine()->producedTorqueAsNM / plain, 1.25, 0.02) << framesPerSecond;
    }
}

TEST_F(AddonsTest, NitrousNeedsThrottleRunsOutAndRefillsAfterARest) {
    Motra_CarController& car = Spawn();
    car.Gearbox()->transmissionType = Motra_Gearbox::TransmissionType::Manual;
    Motra_Nos& nos = *car.OtherAddonsManager()->Nos();
    Hold("Left Shift");
    Advance(1);
    // The key alone, without throttle, uses nothing up.
    EXPECT_EQ(nos.amount, 1);

    Hold("W");
    ASSERT_TRUE(Until(1, [&] { return car.nosInput_V == 1; }));
    Advance(1.5);
    // Half is gone after 1.5 s, so a full charge lasts about 3 s and the rest runs out within the
    // next 1.6 s.
    EXPECT_NEAR(nos.amount, 0.5, 0.03);
    ASSERT_TRUE(Until(1.6, [&] { return !nos.nosInUse; }));
    Hold("W", false);
    // Nothing has come back after 1.9 s, and at 3 s the timer stands at about 1: a rest of some 2
    // s, then one second regained per second.
    Advance(1.9);
    EXPECT_EQ(nos.amount, 0);
    Advance(1.1);
    EXPECT_NEAR(nos.timer, 1, 0.05);

    // A duration of zero must read as empty and not divide by zero.
    nos.durationTime = 0;
    Frame();
    EXPECT_EQ(nos.amount, 0);
}

TEST_F(AddonsTest, TheTankBurnsByRevsAndThrottleAndStallsTheEngineWhenEmpty) {
    Motra_CarController& car = Spawn();
    Motra_FuelTank& tank = *car.OtherAddonsManager()->FuelTank();
    car.Engine()->OverrideRPM(car.maxEngineRPM / 4);
    tank.Refill();
    // One frame at 240 a second burns about 1.5e-6, less than half the gap between floats near 60,
    // so a plain float subtraction would lose it.
    Advance(10, 240);
    // The 4 comes from running at a quarter of the top revs: 1 + 0.3 = 1.3 an hour, which is about
    // 0.0036 in 10 s.
    EXPECT_NEAR(60 - tank.fuelTankCapacity, (1 + 24 * 0.05 / 4) * 10 / 3600, 2e-5);

    tank.fuelTankCapacity = 1e-4f;
    Advance(1);
    EXPECT_FALSE(car.engineRunning);
    EXPECT_EQ(tank.fuelTankFillAmount, 0);
    // The argument is a rate per second: 600 over a frame of 1/60 s adds 10. A huge rate stops at
    // the full 60.
    tank.Refill(600);
    EXPECT_NEAR(tank.fuelTankCapacity, 10, 1e-3);
    tank.Refill(1e6);
    EXPECT_EQ(tank.fuelTankCapacity, 60);

    tank.fuelTankCapacity = tank.fuelTankCapacityDefault = 0;
    Frame();
    EXPECT_EQ(tank.fuelTankFillAmount, 0);
}

TEST_F(AddonsTest, TheLimiterHoldsASpeedByFuelAloneAndCanPushBack) {
    Motra_CarController& car =
        Spawn("Hatchback", [](const VehicleBuild& build) { build.AddAddon<Motra_Limiter>().ApplyDefaults(); });
    Motra_Limiter& limiter = *car.OtherAddonsManager()->Limiter();
    ASSERT_EQ(limiter.limitSpeedAtGear.size(), car.Gearbox()->gearRatios.size());
    limiter.limitSpeedAtGear[0] = 20;
    limiter.applyDownhillForce = false;
    Hold("W");
    Advance(6);
    EXPECT_NEAR(car.speed, 20, 2);

    // A negative limit lifts the limiter for that gear.
    limiter.limitSpeedAtGear[0] = -1;
    EXPECT_TRUE(Until(6, [&] { return car.speed > 50; }));
    // The car may have changed up while it was free, so the limit goes into each gear.
    std::ranges::fill(limiter.limitSpeedAtGear, 20);
    limiter.applyDownhillForce = true;
    // Losing this much speed in 0.6 s takes a force against the car; cutting the fuel would not do
    // it.
    EXPECT_TRUE(Until(0.6, [&] { return car.speed < 22; }));
}

TEST_F(AddonsTest, DetailFallsAwayWithDistanceAndComesBack) {
    SceneObject& eye = SceneObject::Create("Eye").Add<Camera>().Object();
    Motra_CarController& car = Spawn("Hatchback", [](const VehicleBuild& build) { build.AddModule<Motra_Lod>(); });
    const Motra_WheelCollider& wheel = *car.AllWheelColliders().front();
    // The last row brings the camera back from the farthest level, so it checks that everything
    // switched off is switched on again.
    for (const auto& [distance, level] : {std::pair{55, 0}, {70, 1}, {90, 2}, {100, 3}, {10, 0}}) {
        SCOPED_TRACE(distance);
        eye.SetPosition(kForward * static_cast<float>(distance));
        Advance(0.1);
        EXPECT_EQ(car.LOD()->currentLODLevel, level);
        EXPECT_EQ(car.Damage()->IsEnabled(), level == 0);
        EXPECT_EQ(wheel.drawSkid, level == 0);
        EXPECT_EQ(car.Audio()->IsEnabled(), level < 2);
        EXPECT_EQ(wheel.IsEnabled(), level < 3);
    }
    car.LOD()->forceToLatestLevel = true;
    Frame();
    EXPECT_FALSE(wheel.IsEnabled());
    car.LOD()->SetEnabled(false);
    // No frame runs in between: disabling the component has to give the wheels back at once.
    EXPECT_TRUE(wheel.IsEnabled());
}

TEST_F(AddonsTest, ARecordedDriveIsDrivenAgainAndThenTheCarIsGivenBack) {
    Motra_CarController& car = Spawn();
    const Motra_Recorder& recorder = *Motra_Recorder::Of(car);
    // Nothing has been recorded yet, so asking for a replay changes nothing.
    Tap("P");
    EXPECT_EQ(recorder.mode, Mode::Neutral);

    Tap("O");
    Tap("L");
    for (const char* key : {"W", "D"}) {
        Hold(key);
        Advance(2);
    }
    Tap("O");
    const Vec3 finish = car.Rigid().Position();
    ASSERT_GT(Length(finish), 10);
    ASSERT_EQ(Motra_Records::Instance()->records.size(), 1);
    EXPECT_EQ(recorder.recorded->recordName, "0_" + car.Object().name);

    // Lights off and steering the other way, so that the lights and the right turn seen below can
    // come only from the record.
    Tap("L");
    Hold("D", false);
    Hold("A");
    Motra::StartStopReplay(car);
    // Stops one step short of the end, where the replay must still be in control; the next step
    // ends it.
    Steps(recorder.recorded->inputs.size() - 1);
    EXPECT_TRUE(IsOverridden(car));
    EXPECT_GT(car.steerInput_P, 0);
    EXPECT_TRUE(car.lowBeamLights);
    Steps(1);
    EXPECT_FALSE(IsOverridden(car));
    // Ending at the same place also shows that the replay put the car back where the recording
    // began.
    EXPECT_LT(Distance(car.Rigid().Position(), finish), 0.5f);
}

TEST_F(AddonsTest, HoweverAReplayIsCutShortTheCarIsReleased) {
    Motra_CarController& car = Spawn();
    Motra_Recorder& recorder = *Motra_Recorder::Of(car);
    Motra::StartStopRecord(car);
    Advance(1);
    Motra::StartStopRecord(car);

    // Deactivating the recorder comes last because it stays inactive until after the loop.
    const std::pair<std::function<void()>, Mode> endings[] = {
        {[&] { Motra::StartStopReplay(car); }, Mode::Neutral},
        {[&] { Motra::StopRecordReplay(car); }, Mode::Neutral},
        {[&] { Motra::StartStopRecord(car); }, Mode::Record},
        {[&] { recorder.Object().SetActive(false); }, Mode::Neutral}};
    for (const auto& [end, mode] : endings) {
        // The record is named because the third ending starts a new recording; each pass replays
        // the first one.
        Motra::StartStopReplay(car, Motra_Records::Instance()->records.at(0));
        Steps(3);
        ASSERT_TRUE(IsOverridden(car));
        end();
        Steps(3);
        EXPECT_FALSE(IsOverridden(car));
        EXPECT_EQ(recorder.mode, mode);
    }

    car.Inputs()->OverrideInputs(std::make_shared<Motra_Inputs>());
    recorder.Object().SetActive(true);
    EXPECT_TRUE(IsOverridden(car)) << "another driver's override is not the recorder's to release";
}

}  // namespace
