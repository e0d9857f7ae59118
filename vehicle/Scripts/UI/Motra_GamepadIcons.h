#pragma once

#include "engine/render/Texture.h"
#include "vehicle/Scripts/UI/Motra_UI_RebindInput.h"

/// Has the rebinding rows below it show a gamepad's control as a picture, in the image "ActionBindingIcon" beside the
/// row's text.
class Motra_GamepadIcons : public Motra_GenericComponent {
    COMPONENT(Motra_GamepadIcons, Motra_GenericComponent)
public:
    struct GamepadIcons {
        Shared<Texture> buttonSouth, buttonNorth, buttonEast, buttonWest, startButton, selectButton;
        Shared<Texture> leftTrigger, rightTrigger, leftShoulder, rightShoulder;
        Shared<Texture> dpad, dpadUp, dpadDown, dpadLeft, dpadRight;
        Shared<Texture> leftStick, rightStick, leftStickPress, rightStickPress;

        /// Null for a control without a picture.
        Shared<Texture> GetSprite(std::string_view controlPath) const;

        FIELDS(buttonSouth, buttonNorth, buttonEast, buttonWest, startButton, selectButton, leftTrigger, rightTrigger,
               leftShoulder, rightShoulder, dpad, dpadUp, dpadDown, dpadLeft, dpadRight, leftStick, rightStick,
               leftStickPress, rightStickPress)
    };

    GamepadIcons xbox;  ///< for pads with letters on their buttons
    GamepadIcons ps4;   ///< for those with shapes

    void OnUpdateBindingDisplay(Motra_UI_RebindInput& row, const InputAction::Display& display);

    FIELDS(xbox, ps4)

private:
    void OnEnable() override;

    Shared<Texture> PictureOf(const InputAction::Display& display) const;
};
