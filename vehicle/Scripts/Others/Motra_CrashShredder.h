#pragma once

#include "engine/physics/Body.h"
#include "vehicle/Scripts/Others/Motra_CrashMachine.h"

/// A drum that keeps turning.
class Motra_CrashShredder : public Motra_CrashMachine {
    COMPONENT(Motra_CrashShredder, Motra_CrashMachine)
public:
    Vec3 direction;   ///< the axis, in the drum's own axes
    float force = 1;  ///< rad/s²

    FIELDS(direction, force)

private:
    static constexpr float kFastestSpin = 5;  ///< rad/s

    void Drive(Body& body) override {
        body.AddLocalTorque(direction * force, Push::Acceleration);
        body.SetAngularVelocity(ClampLength(body.AngularVelocity(), kFastestSpin));
    }
};
