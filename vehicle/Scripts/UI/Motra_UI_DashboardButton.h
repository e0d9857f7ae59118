#pragma once

#include "engine/ui/PointerListeners.h"
#include "vehicle/Scripts/Base/Motra_UIComponent.h"

class Motra_CarController;

/// Works one of the vehicle's switches through the input manager, as its key would.
class Motra_UI_DashboardButton : public Motra_UIComponent, public PressListener {
    COMPONENT(Motra_UI_DashboardButton, Motra_UIComponent)
public:
    // clang-format off
    enum class ButtonType {
        StartEngine, StopEngine, ABS, ESP, TCS, Headlights, LeftIndicator, RightIndicator, Low, Med, High, SH, GearUp,
        GearDown, HazardLights, ChangeCamera, SteeringHelper, TractionHelper, AngularDragHelper, TurnHelper,
        TrailAttachDetach, GearToggle, AutomaticGear_D, AutomaticGear_N, AutomaticGear_R, AutomaticGear_P,
        GearToggleAutomatic, GearToggleDNRP, GearToggleManual, Options
    };
    // clang-format on

    ButtonType buttonType = ButtonType::ChangeCamera;
    Ref<SceneObject> imageOn;  ///< shown while the switch is on

    void OnPointerClick(const PointerEvent&) override;
    void CheckImage();

    FIELDS(buttonType, imageOn)

private:
    void OnEnable() override { CheckImage(); }
    /// Keys and the game work the same switches.
    void OnLateFrame() override { CheckImage(); }

    /// Nothing for a button without a state, or a vehicle without the module.
    std::optional<bool> IsOn(const Motra_CarController& car) const;
};
