#pragma once

#include "tests/kit/Drive.h"

/// Puts a car through its paces on the proving ground, by keys alone. Each trial starts at rest on the start line.
/// Speeds are in km/h and angles in degrees.
class CarTrials {
public:
    struct State {
        Vec3 position;
        float speed = 0;  ///< along the car
        float course = 0;
        float slide = 0;  ///< between where it points and where it goes
        float roll = 0;
        float rpm = 0;
        int gear = 0;
    };
    struct Run {
        float secondsTo100 = 0;
        float topSpeed = 0;
        float drift = 0;  ///< m off the centre line
        std::vector<int> gears;
    };
    /// The most that was seen of each.
    struct Upset {
        float slide = 0, roll = 0;
        float turn = 0;
    };

    explicit CarTrials(const std::string& car, double fps = 60, int preset = 0);

    State Look();
    void Wait(double seconds) { drive.Step(seconds, fps_); }
    /// Leaves the throttle pressed.
    void SpeedUpTo(float speed);

    /// Flat out to the finish.
    Run RunTheStraight();
    /// m; it leaves the brake pressed.
    float BrakeFrom(float speed);
    /// Holds just those keys, from that speed.
    Upset Press(float speed, const std::vector<std::string>& keys, double seconds);
    /// In g, at full lock and a steady 60 km/h on the skid pad.
    float CorneringGrip();

    Drive drive;

private:
    void BackToStart(Vec3 position = {});

    double fps_;
};
