/*
 * Each frame reads the sliders into one input record, settles which vehicle is the target, and,
 * while the override is on, hands that record to the vehicle's input. The status text comes last
 * and reports the flag of the vehicle's input, not the panel's own.
 */
#include "vehicle/Scripts/UI/Motra_UI_OverrideVehicleExample.h"

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Input.h"

Motra_Input* Motra_UI_OverrideVehicleExample::TargetInput() const {
    return targetVehicle ? targetVehicle->Inputs() : nullptr;
}

void Motra_UI_OverrideVehicleExample::EnableOverride() {
    overrideNow = true;
    if (Motra_Input* input = TargetInput()) input->OverrideInputs(newInputs);
}

void Motra_UI_OverrideVehicleExample::DisableOverride() {
    overrideNow = false;
    if (Motra_Input* input = TargetInput()) input->DisableOverrideInputs();
}

void Motra_UI_OverrideVehicleExample::OnFrame() {
    ReadSliders();
    if (takePlayerVehicle) targetVehicle = MotraSceneManager().activePlayerVehicle;
    // Repeated every frame, so that a vehicle that becomes the target later is overridden too.
    if (overrideNow) EnableOverride();

    const Motra_Input* input = TargetInput();
    // Disabled means that there is no vehicle or no input on it.
    if (statusText)
        statusText->SetText(!input                        ? "Status: Disabled"
                            : input->overridePlayerInputs ? "Status: Enabled"
                                                          : "Status: False");
}

void Motra_UI_OverrideVehicleExample::ReadSliders() const {
    // A slider that is not assigned counts as 0.
    const auto valueOf = [](const Slider* slider) { return slider ? slider->Value() : 0; };
    newInputs->throttleInput = valueOf(throttle);
    newInputs->brakeInput = valueOf(brake);
    newInputs->steerInput = valueOf(steering);
    newInputs->handbrakeInput = valueOf(handbrake);
    newInputs->nosInput = valueOf(nos);
}
