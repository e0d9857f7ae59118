/*
 * Holds a target vehicle, five sliders and the input record that they fill. The two public methods
 * switch the override on and off, and the frame update keeps it going.
 */
#pragma once

#include "vehicle/Scripts/Base/Motra_UIComponent.h"
#include "vehicle/Scripts/Inputs/Motra_Inputs.h"

class Label;
class Motra_CarController;
class Motra_Input;
class Slider;

/// A panel that drives a vehicle by five sliders, in place of its driver.
class Motra_UI_OverrideVehicleExample : public Motra_UIComponent {
    COMPONENT(Motra_UI_OverrideVehicleExample, Motra_UIComponent)
public:
    Ref<Motra_CarController> targetVehicle;
    // While true, the target is replaced each frame by the active player vehicle.
    bool takePlayerVehicle = true;
    Shared<Motra_Inputs> newInputs = std::make_shared<Motra_Inputs>();
    bool overrideNow = false;
    Ref<Label> statusText;
    Ref<Slider> throttle, brake, steering, handbrake, nos;

    void EnableOverride();
    void DisableOverride();

    FIELDS(targetVehicle, takePlayerVehicle, overrideNow, statusText, throttle, brake, steering, handbrake, nos)

private:
    void OnFrame() override;

    void ReadSliders() const;
    Motra_Input* TargetInput() const;
};
