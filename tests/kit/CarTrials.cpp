/*
 * Measures a car by holding keys in the driver and sampling its state between short steps of game
 * time. A trial first calls `BackToStart`, which undoes what the one before left pressed, then
 * mostly `SpeedUpTo`, and then takes its own samples through `Look`. Times are simulated seconds,
 * so the results do not hang on the speed of the machine.
 */
#include "tests/kit/CarTrials.h"

#include "content/proving/ProvingGround.h"

namespace {

constexpr double kLongestWait = 90;  // s
constexpr double kGlance = 1.0 / 30;

}  // namespace

CarTrials::CarTrials(const std::string& car, double fps, int preset)
    : drive({"--scene", "ProvingGround", "--set", "ProvingGround.car=\"Player Vehicles/" + car + "\"", "--set",
             "Motra_Settings.behaviorSelectedIndex=" + std::to_string(preset)}),
      fps_(fps) {
    Wait(1);
}

CarTrials::State CarTrials::Look() {
    const Drive::Node car = drive.Get("Motra_CarController", "@player"), &fields = car.at("fields");
    const Vec3 velocity = Drive::ToVec3(car.at("velocity")), euler = Drive::ToVec3(car.at("euler"));
    // A velocity near zero has no steady direction, so a slow car's course is its heading and its
    // slide is 0.
    const float course = Length(velocity) > 2 ? std::atan2(velocity.x, velocity.z) * kRadToDeg : euler.y;
    return {.position = Drive::ToVec3(car.at("position")),
            .speed = fields.at("speed"),
            .course = course,
            .slide = std::abs(AngleDifference(euler.y, course)),
            .roll = std::abs(AngleDifference(0, euler.z)),
            .rpm = fields.at("engineRPM"),
            .gear = fields.at("currentGear")};
}

void CarTrials::BackToStart(Vec3 position) {
    for (const char* key : {"W", "A", "S", "D", "Space"}) drive.Hold(key, false);
    Wait(0.1);
    drive.Place("@player", position);
    // Gives the car time to settle before a trial measures it.
    Wait(3);
}

void CarTrials::SpeedUpTo(float speed) {
    drive.Hold("W");
    for (double time = 0; time < kLongestWait; time += kGlance) {
        if (Look().speed >= speed) return;
        Wait(kGlance);
    }
    // A car too weak for the speed ends the trial here after 90 s, with the throttle still
    // pressed.
    throw std::runtime_error("The car does not reach that speed.");
}

CarTrials::Run CarTrials::RunTheStraight() {
    BackToStart();
    drive.Hold("W");
    Run run;
    for (double time = 0; time < kLongestWait; time += 0.1) {
        const State now = Look();
        if (now.position.z > ProvingGround::kStraightLength) break;
        // `topSpeed` is still that of the samples before, so the last time written is that of the
        // first sample at 100 or more, to 0.1 s.
        if (run.topSpeed < 100) run.secondsTo100 = time;
        if (run.gears.empty() || run.gears.back() != now.gear) run.gears.push_back(now.gear);
        run.topSpeed = std::max(run.topSpeed, now.speed);
        run.drift = std::max(run.drift, std::abs(now.position.x));
        Wait(0.1);
    }
    return run;
}

float CarTrials::BrakeFrom(float speed) {
    BackToStart();
    SpeedUpTo(speed);
    const Vec3 from = Look().position;
    drive.Hold("W", false);
    drive.Hold("S");
    for (double time = 0; time < kLongestWait && Look().speed > 1; time += kGlance) Wait(kGlance);
    return Distance(from, Look().position);
}

CarTrials::Upset CarTrials::Press(float speed, const std::vector<std::string>& keys, double seconds) {
    BackToStart({0, 0, 100});
    SpeedUpTo(speed);
    drive.Hold("W", false);
    for (const std::string& key : keys) drive.Hold(key);
    Upset upset;
    for (double time = 0; time < seconds; time += 0.1) {
        Wait(0.1);
        const State now = Look();
        upset = {std::max(upset.slide, now.slide), std::max(upset.roll, now.roll), std::max(upset.turn, now.course)};
    }
    return upset;
}

float CarTrials::CorneringGrip() {
    constexpr float kSpeed = 60;
    constexpr int kSettling = 90, kMeasured = 90;  // glances
    BackToStart(ProvingGround::kSkidPadCenter + Vec3(-30, 0, -35));
    SpeedUpTo(kSpeed);
    drive.Hold("D");
    float pull = 0;
    State last = Look();
    for (int glance = 0; glance < kSettling + kMeasured; ++glance) {
        // Holds the speed by pressing and letting go of the throttle from one glance to the next.
        drive.Hold("W", last.speed < kSpeed);
        Wait(kGlance);
        const State now = Look();
        const float turnRate = AngleDifference(last.course, now.course) * kDegToRad / kGlance;
        // Speed times turn rate is the sideways acceleration, averaged over the last 90 glances:
        // 16.7 m/s at 0.5 rad/s is 8.3 m/s², or 0.85 g. The first 3 s are left out while the car
        // settles.
        if (glance >= kSettling) pull += turnRate * now.speed / kKmhPerMps / kMeasured;
        last = now;
    }
    return pull / 9.81f;
}
