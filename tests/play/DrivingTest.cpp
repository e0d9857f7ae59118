/*
 * Drives cars through timed key presses in the running game and checks measured handling against
 * limits: idling, gear changes, braking, reversing, grip, slides and the handbrake on a slope.
 * `Driving` runs its five checks in turn on one car, so each starts from the state the last one
 * left. The tests after it compare handling presets, hold a car on a slope and measure how
 * smoothly the chase camera moves.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "content/proving/ProvingGround.h"
#include "content/vehicles/Vehicles.h"
#include "tests/kit/CarTrials.h"

namespace {

// The parameters are a car's name and the frame rate it is played at.
class Driving : public testing::TestWithParam<std::tuple<const char*, int>> {
protected:
    CarTrials car{std::get<0>(GetParam()), static_cast<double>(std::get<1>(GetParam()))};

    void IdlesWithoutCreeping() {
        const Vec3 start = car.Look().position;
        car.Wait(5);
        EXPECT_LT(Distance(start, car.Look().position), 0.002f);
        EXPECT_NEAR(car.Look().rpm, car.drive.Field("Motra_Engine", "@player", "minEngineRPM"), 200);
    }

    void RunsThroughItsGears() {
        // The gears seen on the run must match as a list: with six ratios that is 0, 1, 2, 3, 4,
        // 5, none skipped or repeated.
        std::vector<int> everyGear(car.drive.Field("Motra_Gearbox", "@player", "gearRatios").size());
        std::iota(everyGear.begin(), everyGear.end(), 0);
        const float topSpeed = car.drive.Field("Motra_Engine", "@player", "maximumSpeed");
        const CarTrials::Run run = car.RunTheStraight();
        EXPECT_EQ(run.gears, everyGear);
        EXPECT_NEAR(run.topSpeed, topSpeed, topSpeed / 10);
        EXPECT_LT(run.secondsTo100, 10);
        EXPECT_LT(run.drift, 1);
    }

    void StopsAndReverses() {
        EXPECT_LT(car.BrakeFrom(100), 55);
        car.Wait(2);
        // S is still down from braking, so the car goes on into reverse, where speed is negative.
        EXPECT_LT(car.Look().speed, -15);
        car.drive.Hold("S", false);
        car.SpeedUpTo(20);
    }

    void TakesFullLockAtSpeed() {
        for (const std::vector<std::string>& keys : {std::vector<std::string>{"D"}, {"D", "W"}, {"D", "S"}}) {
            const CarTrials::Upset upset = car.Press(150, keys, 3);
            EXPECT_GT(upset.turn, 25) << keys.back();
            EXPECT_LT(upset.slide, 15) << keys.back();
            EXPECT_LT(upset.roll, 6) << keys.back();
        }
    }

    void SlidesUnderTheHandbrake() {
        EXPECT_LT(car.Press(70, {"D"}, 1.2).slide, 8);
        // Only Space differs from the line above, so the wider slide is the handbrake's doing.
        EXPECT_GT(car.Press(70, {"D", "Space"}, 1.2).slide, 25);
    }
};

TEST_P(Driving, IsSoundByKeysAlone) {
    IdlesWithoutCreeping();
    RunsThroughItsGears();
    StopsAndReverses();
    TakesFullLockAtSpeed();
    SlidesUnderTheHandbrake();
    EXPECT_THAT(car.drive.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EachCar, Driving,
                         testing::Combine(testing::ValuesIn(kPlayerCars), testing::Values(30, 60, 120)),
                         [](const auto& test) {
                             return fmt::format("{}At{}", std::get<0>(test.param), std::get<1>(test.param));
                         });

TEST(Presets, RacingGripsHarderAndDriftSlidesFurtherThanRoad) {
    CarTrials road("Supercar"), racing("Supercar", 60, 1), drift("Supercar", 60, 2);
    EXPECT_GT(racing.CorneringGrip(), road.CorneringGrip() * 1.1f);
    EXPECT_GT(drift.Press(50, {"D", "W"}, 2).slide, road.Press(50, {"D", "W"}, 2).slide + 10);
}

TEST(ProvingGround, ACarClimbsTheSlopeAndTheHandbrakeHoldsItThere) {
    CarTrials car("Hatchback");
    car.drive.Place("@player", ProvingGround::kSlopeFoot + kForward * 4.f, 180);
    car.drive.Hold("W");
    // Gives up after 100 waits, about 10 s; a car that never got up then fails the height check
    // below.
    for (int i = 0; i < 100 && car.Look().position.y < 1.5f; ++i) car.Wait(0.1);
    car.drive.Hold("W", false);
    car.drive.Hold("Space");
    car.Wait(4);
    const Vec3 held = car.Look().position;
    car.Wait(5);
    EXPECT_GT(held.y, 1.5f);
    EXPECT_LT(Distance(held, car.Look().position), 0.01f);
}

// Physics runs at 50 steps a second, so a camera that followed the steps would jump by up to 0.8 m in some frames.
TEST(ChaseCamera, GlidesAtEveryFrameRate) {
    for (const double fps : {30, 60, 120}) {
        CarTrials car("Coupe", fps);
        car.SpeedUpTo(140);
        car.drive.Hold("D");
        std::vector<Vec3> path;
        for (int frame = 0; frame < fps; ++frame) {
            car.Wait(1 / fps);
            path.push_back(Drive::ToVec3(car.drive.Get("Motra_Camera").at("position")));
        }
        // Three successive points give the change in movement per frame, which is zero at a steady
        // velocity. It grows with the square of the frame time, so the limit does too: 0.08 at 30
        // fps, 0.02 at 60 and 0.005 at 120.
        for (size_t i = 2; i < path.size(); ++i)
            ASSERT_LT(Length(path[i] - 2.f * path[i - 1] + path[i - 2]), 0.02f * Square(60 / fps)) << fps << " " << i;
        EXPECT_NEAR(Distance(path.back(), car.Look().position), 7, 1.5f);
    }
}

}  // namespace
