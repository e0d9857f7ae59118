/*
 * Copies the behaviour preset selected in the settings onto one vehicle's aids, inputs, wheels,
 * gearbox, damping and differentials. CheckBehavior starts a routine that waits one step, then
 * calls the matching Apply overload for each module the vehicle has. Switches, curves and
 * thresholds are overwritten, while most strengths and times are only clamped into the preset's
 * range. The wheels are reached through their axles.
 */
#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Vehicle/Motra_Axles.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Differential.h"
#include "vehicle/Scripts/Vehicle/Motra_Gearbox.h"
#include "vehicle/Scripts/Vehicle/Motra_Input.h"
#include "vehicle/Scripts/Vehicle/Motra_Stability.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

using Preset = Motra_Settings::BehaviorType;

/// A vehicle keeps its own value where the preset allows it.
void KeepWithin(float& value, float low, float high) { value = Clamp(value, low, high); }

void Apply(const Preset& preset, Motra_Stability& aids) {
    aids.ABS = preset.ABS;
    aids.ESP = preset.ESP;
    aids.TCS = preset.TCS;
    aids.steeringHelper = preset.steeringHelper;
    aids.tractionHelper = preset.tractionHelper;
    aids.angularDragHelper = preset.angularDragHelper;
    // With a range of 0.2 to 0.6, a strength of 0.4 stays and 0.9 becomes 0.6. The clamped value
    // replaces the vehicle's own, so a later preset starts from 0.6, not from 0.9.
    KeepWithin(aids.steerHelperStrength, preset.steeringHelperStrengthMinimum, preset.steeringHelperStrengthMaximum);
    KeepWithin(aids.tractionHelperStrength, preset.tractionHelperStrengthMinimum, preset.tractionHelperStrengthMaximum);
    KeepWithin(aids.angularDragHelperStrength, preset.angularDragHelperMinimum, preset.angularDragHelperMaximum);
}

void Apply(const Preset& preset, Motra_Input& input) {
    input.steeringCurve = preset.steeringCurve;
    input.steeringLimiter = preset.limitSteering;
    input.counterSteering = preset.counterSteering;
    KeepWithin(input.counterSteerFactor, preset.counterSteeringMinimum, preset.counterSteeringMaximum);
    // Comes last, so that the reset happens with the new steering settings already in place.
    input.ResetInputs();
}

void Apply(const Preset& preset, Motra_WheelCollider& wheel) {
    wheel.driftMode = preset.driftMode;
    wheel.stableFrictionCurves = preset.highSpeedWheelStabilizer;
    // The sign of the local z chooses between the front and rear curves, so the wheel's parent
    // must have its origin between the axles. A wheel at exactly 0 counts as a rear one.
    if (wheel.Object().LocalPosition().z > 0) {
        wheel.SetFrictionCurvesForward(preset.forwardExtremumSlip_F, preset.forwardExtremumValue_F,
                                       preset.forwardAsymptoteSlip_F, preset.forwardAsymptoteValue_F);
        wheel.SetFrictionCurvesSideways(preset.sidewaysExtremumSlip_F, preset.sidewaysExtremumValue_F,
                                        preset.sidewaysAsymptoteSlip_F, preset.sidewaysAsymptoteValue_F);
    } else {
        wheel.SetFrictionCurvesForward(preset.forwardExtremumSlip_R, preset.forwardExtremumValue_R,
                                       preset.forwardAsymptoteSlip_R, preset.forwardAsymptoteValue_R);
        wheel.SetFrictionCurvesSideways(preset.sidewaysExtremumSlip_R, preset.sidewaysExtremumValue_R,
                                        preset.sidewaysAsymptoteSlip_R, preset.sidewaysAsymptoteValue_R);
    }
}

void Apply(const Preset& preset, Motra_Axles& manager) {
    // With fewer than two axles the wheels keep their friction curves and drift mode too, since
    // they are reached only through the loop below.
    if (manager.Axles().size() < 2) return;
    for (Motra_Axle* axle : manager.Axles()) {
        // The preset sets only a floor here: with a minimum of 500, a force of 300 becomes 500 and
        // 800 stays.
        axle->antirollForce = std::max(axle->antirollForce, preset.antiRollMinimum);
        KeepWithin(axle->steerSpeed, preset.steeringSpeedMinimum, preset.steeringSpeedMaximum);
        for (Motra_WheelCollider* wheel : axle->Wheels())
            if (wheel) Apply(preset, *wheel);
    }
}

void Apply(const Preset& preset, Motra_Gearbox& gearbox) {
    gearbox.shiftThreshold = preset.gearShiftingThreshold;
    KeepWithin(gearbox.shiftingTime, preset.gearShiftingDelayMinimum, preset.gearShiftingDelayMaximum);
}

}  // namespace

void Motra_CarController::CheckBehavior() {
    if (!ineffectiveBehavior && MotraSettings().SelectedBehaviorType()) Start(ApplyBehaviorAfterStep());
}

// By then every module has had its first frame, in which the wheels note their own curves.
Routine Motra_CarController::ApplyBehaviorAfterStep() {
    co_await NextStep();
    // Asked for again after the wait, because the selection may have changed or been cleared since
    // CheckBehavior tested it.
    const Preset* preset = MotraSettings().SelectedBehaviorType();
    if (!preset) co_return;

    Rigid().angularDamping = preset->angularDrag;
    if (Stability()) Apply(*preset, *Stability());
    if (Inputs()) Apply(*preset, *Inputs());
    if (AxleManager()) Apply(*preset, *AxleManager());
    if (Gearbox()) Apply(*preset, *Gearbox());
    for (Motra_Differential* differential : Differentials()) differential->differentialType = preset->differentialType;
}
