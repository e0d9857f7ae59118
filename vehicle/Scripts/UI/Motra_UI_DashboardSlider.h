/*
 * Polls a slider each frame and sends a gear to the input manager only when the whole-number
 * position changes, so a lever at rest does not override a gear chosen elsewhere.
 */
#pragma once

#include "engine/ui/Slider.h"
#include "vehicle/Scripts/Base/Motra_UIComponent.h"
#include "vehicle/Scripts/Inputs/Motra_InputManager.h"

/// The lever of an automatic gearbox: 0 to 3 are D, N, R and P.
class Motra_UI_DashboardSlider : public Motra_UIComponent {
    COMPONENT(Motra_UI_DashboardSlider, Motra_UIComponent)
public:
    Ref<Slider> slider;  ///< by default its object's
    int sliderValue = 0;

    FIELDS(slider, sliderValue)

private:
    void OnCreate() override {
        if (!slider) slider = Object().Get<Slider>();
        // Takes the starting position as already known, so the first frame sends no gear unless
        // the slider has moved since.
        sliderValue = Notch();
    }

    void OnFrame() override {
        using Lever = Motra_Gearbox::SemiAutomaticDNRPGear;
        const int sliderValueOld = std::exchange(sliderValue, Notch());
        const auto gear = static_cast<Lever>(sliderValue);
        if (sliderValue != sliderValueOld && gear >= Lever::D && gear <= Lever::P)
            Motra_InputManager::AutomaticGear(gear);
    }

    // The cast drops the fraction: 1.9 still counts as 1.
    int Notch() const { return slider ? static_cast<int>(slider->Value()) : 0; }
};
