#pragma once

#include "engine/physics/Body.h"
#include "vehicle/Scripts/Others/Motra_CrashMachine.h"

/// A pendulum that is kept swinging.
class Motra_CrashHammer : public Motra_CrashMachine {
    COMPONENT(Motra_CrashHammer, Motra_CrashMachine)
public:
    Vec3 torque;       ///< the push in the hammer's own axes, m/s²
    float length = 1;  ///< scales the push
    float speed = 1;   ///< rad/s

    FIELDS(torque, length, speed)

private:
    void Drive(Body& body) override { body.AddLocalForce(torque * Stroke(length, speed), Push::Acceleration); }
    bool NeedsJoint() const override { return true; }
};
