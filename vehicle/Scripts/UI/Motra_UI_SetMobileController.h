#pragma once

#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/UI/Motra_UI_Choice.h"

/// How a touch screen steers: buttons, tilt, a wheel or a joystick.
class Motra_UI_SetMobileController : public Motra_UI_Choice {
    COMPONENT(Motra_UI_SetMobileController, Motra_UI_Choice)
public:
    /// It needs no scene registry, so that a menu can offer it too.
    void SetMobileController(int index) {
        using Scheme = Motra_Settings::MobileController;
        const auto scheme = static_cast<Scheme>(index);
        if (scheme >= Scheme::TouchScreen && scheme <= Scheme::Joystick) MotraSettings().mobileController = scheme;
    }

private:
    int CurrentItem() override { return static_cast<int>(MotraSettings().mobileController); }
};
