#pragma once

#include "engine/physics/Body.h"
#include "vehicle/Scripts/Others/Motra_CrashMachine.h"

/// A ram that goes up and down.
class Motra_CrashPress : public Motra_CrashMachine {
    COMPONENT(Motra_CrashPress, Motra_CrashMachine)
public:
    float length = 1;  ///< the greatest push, m/s²
    float speed = 1;   ///< rad/s

    FIELDS(length, speed)

private:
    void Drive(Body& body) override { body.AddLocalForce(kUp * Stroke(length, speed), Push::Acceleration); }
};
