/*
 * Turns the vehicle's steering, speed, gear shifts and impacts into smoothed values, and passes
 * them to the animator each frame under the configured parameter names. Contacts only raise
 * impactInput; the frame update lets it fade.
 */
#include "vehicle/Scripts/Demo/Motra_CharacterController.h"

#include "engine/physics/Body.h"
#include "vehicle/Scripts/Demo/Motra_FigureAnimator.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

namespace {

constexpr float kRate = 5;            // a second
constexpr float kAlarmingHit = 2.5f;  // m/s

}  // namespace

void Motra_CharacterController::OnFirstFrame() {
    if (!animator) animator = Object().GetInChildren<Motra_FigureAnimator>();
    // Replaces any controller set beforehand with the one on this object.
    carController = Object().Get<Motra_CarController>();
}

void Motra_CharacterController::OnFrame() {
    if (!carController || !animator) return;
    FollowVehicle();
    animator->Set(driverReversingParameter, reversing);
    animator->Set(driverDangerParameter, impactInput > 0.5f);
    animator->Set(driverShiftingGearParameter, gearInput > 0.5f);
    animator->Set(driverSteeringParameter, steerInput);
}

void Motra_CharacterController::FollowVehicle() {
    const float step = Clock::FrameTime() * kRate;
    steerInput = Lerp(steerInput, carController->steerInput_V, step);
    directionInput = Object().DirectionToLocal(carController->Rigid().Velocity()).z;
    // Two thresholds stop the figure from wavering: reversing starts at -2 m/s and ends above -1,
    // so at -1.5 it stays as it was.
    reversing = directionInput <= (reversing ? -1 : -2);
    // A hit takes 0.2 s to fade from 1 to 0, and OnFrame reports danger for about the first half
    // of that.
    impactInput = Clamp01(impactInput - step);
    gearInput = carController->shiftingNow ? 1 : Clamp01(gearInput - step);
}

void Motra_CharacterController::OnContactBegin(const Contact& contact) {
    if (Length(contact.relativeVelocity) >= kAlarmingHit) impactInput = 1;
}
