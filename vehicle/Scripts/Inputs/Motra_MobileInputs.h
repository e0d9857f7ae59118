#pragma once

#include "vehicle/Scripts/Base/Motra_GenericComponent.h"

class Motra_UIController;
class Motra_UI_Joystick;
class Motra_UI_SteeringWheelController;

/// Shows the touch controls of the chosen scheme, and adds them up to one driving sample. Any control may be missing.
class Motra_MobileInputs : public Motra_GenericComponent {
    COMPONENT(Motra_MobileInputs, Motra_GenericComponent)
public:
    /// After the controls and before the input manager, so that a touch acts in its own frame.
    static constexpr int kOrder = -1;

    static Motra_MobileInputs* Instance();

    Ref<SceneObject> mobileCanvas;  ///< carries the controls; not this object itself
    Ref<Motra_UIController> throttle, brake, left, right, ebrake, nos;
    Ref<Motra_UI_SteeringWheelController> steeringWheel;
    Ref<Motra_UI_Joystick> joystick;
    float throttleInput = 0, steerInput = 0, brakeInput = 0, ebrakeInput = 0, nosInput = 0;

    FIELDS(mobileCanvas, throttle, brake, left, right, ebrake, nos, steeringWheel, joystick, throttleInput, steerInput,
           brakeInput, ebrakeInput, nosInput)

private:
    void OnFrame() override;
    void OnDisable() override;

    void ShowControls() const;
    void ReadControls();
    float Steering() const;
};
