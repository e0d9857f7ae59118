#include "bench/Bench.h"
#include "tests/kit/Party.h"

namespace {

using Guest = Party::Guest;

constexpr float kSpeed = 100 / kKmhPerMps;
constexpr int kFrameRate = 60, kRunUpFrames = 90, kMeasuredFrames = 360;

Vec3 VectorOf(const Drive::Node& car, const char* name) { return Drive::ToVec3(car.at(name)); }

/// Down the avenue at 100 km/h, with both games on one wall clock, frame by frame.
void Measure(Guest& driver, Guest& viewer, Vec3 start, LinkTrouble trouble) {
    viewer.SetTrouble(trouble);
    driver->Place("@player", start, 90, kRight * kSpeed);
    float speeds = 0, sum = 0, worst = 0, worstJerk = 0;
    Vec3 lastSeen;
    auto due = std::chrono::steady_clock::now();
    for (int frame = -kRunUpFrames; frame < kMeasuredFrames; ++frame) {
        for (Guest* guest : {&driver, &viewer}) (*guest)->Step(1.0 / kFrameRate);
        const Drive::Node car = driver.OwnCar();
        const Vec3 velocity = VectorOf(car, "velocity"), seen = VectorOf(viewer.CarOf(driver), "position");
        driver->Hold("W", Length(velocity) < kSpeed);
        if (frame >= 0) {
            const float error = Distance(seen, VectorOf(car, "position"));
            speeds += Length(velocity) * kKmhPerMps;
            sum += error;
            worst = std::max(worst, error);
            worstJerk = std::max(worstJerk, Distance(seen - lastSeen, velocity / float(kFrameRate)));
        }
        lastSeen = seen;
        std::this_thread::sleep_until(due += std::chrono::microseconds(1'000'000 / kFrameRate));
    }
    fmt::print("{:4} ms {:3}% {:4.0f} km/h {:10.2f} m {:10.2f} m {:14.2f} m\n", trouble.lagMs, trouble.lossPercent,
               speeds / kMeasuredFrames, sum / kMeasuredFrames, worst, worstJerk);
}

}  // namespace

/// How far the copy of a car is from the car, and how far its move in one frame (0.46 m) is from the car's.
BENCH(rooms) {
    const std::vector<std::string> emptyRoads{"--set", "Traffic.cars=[]"};
    Party party;
    Guest& driver = party.Add("Driver", Drive::Node::object(), emptyRoads);
    Guest& viewer = party.Add("Viewer", Drive::Node::object(), emptyRoads);
    const Vec3 spawn = VectorOf(driver.OwnCar(), "position");
    viewer->Place("@player", spawn + Vec3(-8, 0, 8));
    party.QuickJoin(driver);
    party.QuickJoin(viewer);

    fmt::print("{:>7} {:>4} {:>9} {:>12} {:>12} {:>16}\n", "lag", "loss", "speed", "mean error", "worst error",
               "worst frame jump");
    for (const LinkTrouble trouble : {LinkTrouble{}, {150, 10}, {300, 20}})
        Measure(driver, viewer, spawn + kRight * 50.f, trouble);
}
