#pragma once

#include "engine/scene/Component.h"

class Motra_NetSync;
class Wheel;

/// On a wheel of a remote copy: adds motor torque until the wheel turns as fast as its owner reported.
class Motra_WheelRPMCorrection : public Component {
    COMPONENT(Motra_WheelRPMCorrection, Component)
public:
    /// After the drivetrain has set the step's torque.
    static constexpr int kOrder = 5;

    float correctionGain = 50;        ///< N m per rpm
    float rpmTolerance = 5;           ///< a smaller error is left alone
    float maxCorrectionTorque = 500;  ///< N m
    int wheelIndex = 0;               ///< in the vehicle's list
    Ref<Motra_NetSync> netSync;

    /// For a wheel that is that many rpm too slow.
    float TorqueFor(float error) const;

    FIELDS(correctionGain, rpmTolerance, maxCorrectionTorque, wheelIndex, netSync)

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    Ref<Wheel> wheel_;
};
