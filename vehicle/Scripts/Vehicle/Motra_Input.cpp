/*
 * Turns raw inputs into the values the vehicle drives by. In each frame `PlayerInputs` copies the
 * shared `inputs` into the fields through the deadzones, and then `VehicleControlledInputs`
 * adjusts those fields for reversing, shifting and steering help. The raw set stays unchanged by
 * this, so later steps can still read what the pedals asked for.
 */
#include "vehicle/Scripts/Vehicle/Motra_Input.h"

#include "vehicle/Scripts/Inputs/Motra_InputManager.h"
#include "vehicle/Scripts/Others/Motra_Math.h"
#include "vehicle/Scripts/Vehicle/Motra_Axle.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Gearbox.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

constexpr float kStandstill = 3;  // km/h

}  // namespace

void Motra_Input::FileInto(Motra_CarController& car) { car.Inputs.Set(this); }

void Motra_Input::ApplyDefaults() {
    steeringCurve = {{{0, 1, 0, -0.0045f}, {100, 0.55f, -0.003f, -0.002f}, {200, 0.35f}}};
}

void Motra_Input::OverrideInputs(Shared<Motra_Inputs> overridedInputs) {
    // The set is shared, so a caller who keeps the pointer can go on writing to it. A change of
    // control replaces it with a blank one.
    inputs = std::move(overridedInputs);
    overridePlayerInputs = true;
}

void Motra_Input::ResetInputs() {
    inputs = std::make_shared<Motra_Inputs>();
    throttleInput = steerInput = brakeInput = handbrakeInput = clutchInput = nosInput = 0;
}

float Motra_Input::ApplyDeadzone(float input, float deadzone) {
    // The rest of the range is stretched so that the value starts from 0 at the edge. With a
    // deadzone of 0.1, 0.05 gives 0, 0.55 gives 0.5 and 1 stays 1.
    return std::abs(input) < deadzone ? 0 : Sign(input) * SafeDivide(std::abs(input) - deadzone, 1 - deadzone);
}

bool Motra_Input::NoteControl() {
    const Motra_CarController& car = Car();
    const bool changed = oldCanControl_ != car.canControl || oldExternalControl_ != car.externalControl;
    oldCanControl_ = car.canControl;
    oldExternalControl_ = car.externalControl;
    return changed;
}

void Motra_Input::OnFrame() {
    // A blank set keeps a held pedal from outlasting a change of control. It also makes sure that
    // `PlayerInputs` has something to dereference.
    if (NoteControl() || !inputs) inputs = std::make_shared<Motra_Inputs>();
    PlayerInputs();
    if (!overrideExternalInputs) VehicleControlledInputs();
}

void Motra_Input::PlayerInputs() {
    if (!overridePlayerInputs && Car().IsControllableByPlayer()) inputs = Motra_InputManager::Instance().GetInputs();
    throttleInput = ApplyDeadzone(inputs->throttleInput, throttleDeadzone);
    brakeInput = ApplyDeadzone(inputs->brakeInput, brakeDeadzone);
    steerInput = ApplyDeadzone(inputs->steerInput, steeringDeadzone);
    clutchInput = ApplyDeadzone(inputs->clutchInput, clutchDeadzone);
    handbrakeInput = ApplyDeadzone(inputs->handbrakeInput, handbrakeDeadzone);
    nosInput = ApplyDeadzone(inputs->nosInput, nosDeadzone);
}

void Motra_Input::VehicleControlledInputs() {
    const Motra_CarController& car = Car();
    const Motra_Gearbox* gearbox = car.Gearbox();
    // The DNRP transmission does not count as automatic here, so its lever alone decides about
    // reverse.
    const bool automatic = !gearbox || gearbox->transmissionType == Motra_Gearbox::TransmissionType::Automatic;

    if (autoReverse && gearbox && automatic) ReverseAutomatically();
    if (cutThrottleWhenShifting && car.shiftingNow) throttleInput = 0;
    if (inverseThrottleBrakeOnReverse && car.reversingNow && automatic) {
        // Read from the raw set, because the first assignment has already overwritten
        // `throttleInput`.
        throttleInput = inputs->brakeInput;
        brakeInput = inputs->throttleInput;
    }
    if (counterSteering) CounterSteer();
    if (steeringLimiter && car.absoluteSpeed() >= 15) LimitSteering();
    // Comes last, so it also scales the counter-steering and the limit: full lock at 100 km/h
    // becomes 0.55.
    if (!steeringCurve.keys.empty()) steerInput *= steeringCurve.Evaluate(car.absoluteSpeed());
}

void Motra_Input::ReverseAutomatically() {
    const Motra_CarController& car = Car();
    if (car.shiftingNow) return;
    // This branch also catches a vehicle already in reverse, so holding the brake pedal keeps it
    // from shifting back to first gear below.
    if (car.speed <= kStandstill && inputs->brakeInput >= 0.75f) {
        if (!car.reversingNow) car.Gearbox()->ShiftReverse();
    } else if (car.speed >= -kStandstill && car.reversingNow) {
        car.Gearbox()->ShiftToGear(0);
    }
}

void Motra_Input::CounterSteer() {
    const Motra_Axle* front = Car().FrontAxle();
    const float slip = front ? front->SummedSidewaysSlip() / 2 : 0;
    // Only the lock that is left is used, so the sum stays within -1 and 1. A steer of 0.5 with a
    // correction of 0.4 gives 0.5 + 0.5 * 0.4 = 0.7.
    steerInput += (1 - std::abs(steerInput)) * Clamp(slip * counterSteerFactor, -1, 1);
    if (std::abs(steerInput) < 0.02f) steerInput = 0;
}

// Tyres that already slide gain nothing from more lock; steering out of the slide is never limited.
void Motra_Input::LimitSteering() {
    float sum = 0, steered = 0;
    for (Motra_WheelCollider* wheel : Car().AllWheelColliders()) {
        // Wheels that are not turned are left out, so the mean covers the steered ones only.
        if (!wheel->WheelCollider() || std::abs(wheel->WheelCollider()->steerAngle) < 0.05f) continue;
        sum += wheel->SidewaysSlip();
        ++steered;
    }
    const float slip = SafeDivide(sum, steered);
    // A mean slip of 0.5 leaves 0.7 of the lock, and only on the side opposite to the slip's sign.
    const float limit = Lerp(1, 0.4f, std::abs(slip));
    if (slip < 0) steerInput = Clamp(steerInput, -1, limit);
    if (slip > 0) steerInput = Clamp(steerInput, -limit, 1);
}
