/*
 * Works out in each physics step how much of the received torque goes on to the output event. The
 * clutch input follows the pedal or an automatic target, unless an override holds it.
 */
#include "vehicle/Scripts/Vehicle/Motra_Clutch.h"

#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

void Motra_Clutch::FileInto(Motra_CarController& car) { car.Clutch.Set(this); }

void Motra_Clutch::OverrideInput(float targetInput) {
    clutchInput = clutchInputRaw = targetInput;
    overrideClutch = true;
}

void Motra_Clutch::Reload() {
    clutchInput = clutchInputRaw = 1;
    receivedTorqueAsNM = producedTorqueAsNM = 0;
}

void Motra_Clutch::OnPhysicsStep() {
    if (!overrideClutch) UpdateInput();
    // At an input of 0.25, 200 Nm received become 150 Nm passed on.
    producedTorqueAsNM = receivedTorqueAsNM * (1 - clutchInput);
    outputEvent({.NM = producedTorqueAsNM});
}

void Motra_Clutch::UpdateInput() {
    // An inertia of 0.5 allows a full travel in one second; at 1 the automatic clutch stands
    // still.
    const float step = (1 - clutchInertia) * 2 * Clock::FrameTime();
    clutchInputRaw = automaticClutch ? Approach(clutchInputRaw, AutomaticTarget(), step) : Car().clutchInput_P;

    if (forceToPressClutch || clutchInputRaw > 0.98f)
        clutchInput = 1;
    else
        clutchInput = clutchInputRaw < 0.02f ? 0 : clutchInputRaw;
}

float Motra_Clutch::AutomaticTarget() const {
    const Motra_CarController& car = Car();
    if (pressClutchWhileHandbraking && car.handbrakeInput_V >= 0.75f) return 1;
    if (pressClutchWhileShiftingGears && car.shiftingNow) return 1;

    const float throttle = car.throttleInput_P;
    // Below a speed of 10, a throttle of 0.05 gives 0.5, and from 0.1 on it gives 0.
    const float standing = car.absoluteSpeed() < 10 ? 1 - Clamp01(10 * throttle) : 0;
    // Takes over above that throttle and adds at most 0.25: at 1550 RPM with engageRPM 1600 it
    // gives 0.125.
    const float labouring = throttle > 0.1f ? 0.25f * Clamp01((engageRPM - car.engineRPM) / 100) : 0;
    return Clamp01(standing + labouring);
}
