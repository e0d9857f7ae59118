/*
 * Runs the driving aids at each physics step. UpdateFactors comes first, since the brake and
 * traction aids and the helpers scale their work by its results. ESP, TCS and ABS then act through
 * the wheels, and the helpers, defined in Motra_Stability_Helpers.cpp, push or damp the body
 * itself. The Engaged flags are cleared and found anew each step, while smoothed_ carries eased
 * values from one step to the next.
 */
#include "vehicle/Scripts/Vehicle/Motra_Stability.h"

#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Interface/IMotra_DriftAssist.h"
#include "vehicle/Scripts/Others/Motra_Math.h"
#include "vehicle/Scripts/Vehicle/Motra_Axle.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

void Motra_Stability::FileInto(Motra_CarController& car) { car.Stability.Set(this); }

void Motra_Stability::OnFirstFrame() { driftAssist_ = Car().Object().Get<IMotra_DriftAssist>(); }

void Motra_Stability::Reload() {
    ABSEngaged = ESPEngaged = TCSEngaged = false;
    groundedFactor = 0;
    currentStabilityFactor = 1;
    smoothed_ = {};
    if (Motra_Axle* front = CarController() ? Car().FrontAxle() : nullptr) front->tractionHelpedSidewaysStiffness = 1;
}

void Motra_Stability::OnPhysicsStep() {
    UpdateFactors();
    ABSEngaged = ESPEngaged = TCSEngaged = false;
    if (ESP) RunESP();
    if (TCS) RunTCS();
    if (ABS) RunABS();

    // What follows works mainly by forces and spin, which do not move a kinematic body.
    if (Car().Rigid().kinematic) return;
    if (steeringHelper) HelpSteering();
    HelpTraction();
    if (angularDragHelper) HelpAngularDrag();
    if (driftAngleLimiter) LimitDriftAngle();
    if (const auto* preset = MotraSettings().SelectedBehaviorType(); preset && preset->driftMode) PushDrift();
}

void Motra_Stability::UpdateFactors() {
    const Motra_CarController& car = Car();
    // Two seconds on the ground take it from 0 to 1; leaving the ground drops it to 0 at once. A
    // handbrake past half holds it at 0.35, unless the drift assist is working the handbrake.
    groundedFactor = car.IsGrounded() ? Clamp01(groundedFactor + Clock::FrameTime() / 2) : 0;
    const bool assisted = driftAssist_ && driftAssist_->IsAutoHandbrakeActive();
    if (!assisted && car.handbrakeInput_V > 0.5f) groundedFactor = 0.35f;
    currentStabilityFactor = Clamp01(1 - car.handbrakeInput_V);
}

void Motra_Stability::RunESP() {
    const Motra_Axle *front = Car().FrontAxle(), *rear = Car().RearAxle();
    if (!front || !rear) return;
    BrakeAgainstSlide(*front, front->SummedSidewaysSlip(), 0.1f, smoothed_.frontBrakes);
    BrakeAgainstSlide(*rear, rear->SummedSidewaysSlip(), 0.2f, smoothed_.rearBrakes);
}

// The sign of the slip picks the side: negative brakes the left wheel, positive the right. With a
// slip of 0.5, strength 0.1, a 3000 N m axle and the other factors at 1, the right brake eases
// towards 150 N m.
void Motra_Stability::BrakeAgainstSlide(const Motra_Axle& axle, float slip, float strength,
                                        std::array<float, 2>& brakes) {
    const bool sliding = std::abs(slip) >= engageESPThreshold;
    ESPEngaged |= sliding;
    if (!sliding || !axle.isBrake) {
        // Fades at twice the rate and sends nothing to the wheels; the remainder is only where the
        // next slide starts from.
        for (float& brake : brakes) EaseTo(brake, 0, espBrakeSmoothing * 2);
        return;
    }
    const float torque = slip * ESPIntensity * currentStabilityFactor * strength * axle.maxBrakeTorque;
    EaseTo(brakes[0], std::max(0.f, -torque), espBrakeSmoothing);
    EaseTo(brakes[1], std::max(0.f, torque), espBrakeSmoothing);
    if (axle.leftWheelCollider) axle.leftWheelCollider->AddBrakeTorque(brakes[0]);
    if (axle.rightWheelCollider) axle.rightWheelCollider->AddBrakeTorque(brakes[1]);
}

void Motra_Stability::RunTCS() {
    for (const Motra_Axle* axle : Car().PoweredAxles())
        for (Motra_WheelCollider* wheel : axle->Wheels()) {
            // The direction turns the sign, so with direction -1 a slip of -0.5 counts as 0.5.
            if (!wheel || wheel->ForwardSlip() * Car().direction < engageTCSThreshold) continue;
            wheel->CutTractionTCS(TCSIntensity * currentStabilityFactor);
            TCSEngaged = true;
        }
}

void Motra_Stability::RunABS() {
    for (const Motra_Axle* axle : Car().BrakedAxles())
        for (Motra_WheelCollider* wheel : axle->Wheels()) {
            // Weighted by the pedal: a slip of 0.5 stays under 0.35 at half braking (0.25) and
            // passes it at full braking.
            if (!wheel || std::abs(wheel->ForwardSlip()) * axle->brakeInput < engageABSThreshold) continue;
            wheel->CutBrakeABS(ABSIntensity * currentStabilityFactor);
            ABSEngaged = true;
        }
}
