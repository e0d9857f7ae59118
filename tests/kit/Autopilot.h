#pragma once

#include <functional>

#include "tests/kit/Drive.h"

/// Drives the player along a line with the pad, as a decent driver would: it looks ahead, brakes for bends, and backs
/// off what it has hit. It does not steer round other cars.
class Autopilot {
public:
    static constexpr double kGlance = 1.0 / 15;  ///< s between two calls of `Steer`

    float topSpeed = 130;  ///< km/h
    float cornering = 7;   ///< m/s² sideways that it counts on
    float braking = 6;     ///< m/s²

    /// It joins the line at its nearest point. A line that ends where it begins is driven round and round.
    Autopilot(Drive& drive, std::vector<Vec3> line);

    /// Looks, and sets the controls; the caller steps. False at the end of the line, where it lets go.
    bool Steer();
    /// Straight at a point, for a chase. `speed` is in km/h.
    void SteerAt(Vec3 target, float speed);
    void LetGo();
    /// Steers and steps until `done` holds, the line ends or the time is up, and lets go. Gives the seconds it took.
    double Run(double seconds, const std::function<bool()>& done = nullptr);

private:
    struct Car {
        Vec3 position, forward;
        float speed;  ///< m/s, negative backwards
        bool canControl;
    };

    Car Look();
    Vec3 PointAt(int index) const;
    void Advance(Vec3 position);
    float SafeSpeed() const;
    void Aim(const Car& car, Vec3 target, float speed);
    void SetPad(float steering, float throttle, float brake);

    Drive& drive_;
    std::vector<Vec3> points_;  ///< a metre apart
    bool loops_;
    int nearest_ = -1;
    int stuckGlances_ = 0, reverseGlances_ = 0;
};
