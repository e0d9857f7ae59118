/*
 * Keeps three sliders and one of the vehicle's colours in step, both ways. A mix that differs from
 * the last known one goes to the vehicle; otherwise the sliders follow the vehicle's colour.
 */
#include "vehicle/Scripts/UI/Motra_ColorPickerBySliders.h"

#include "engine/ui/Slider.h"
#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_CustomizationManager.h"
#include "vehicle/Scripts/Vehicle/Motra_Customizer.h"

Color Motra_ColorPickerBySliders::Mixed() const {
    return {redSlider->Value(), greenSlider->Value(), blueSlider->Value()};
}

void Motra_ColorPickerBySliders::OnFrame() {
    color = Mixed();
    if (color == oldColor_) return Follow();
    auto* tuner = Find(&Motra_Customizer::CustomizationManager);
    if (!tuner) return;
    if (colorType == ColorType::WheelSmoke)
        tuner->SetSmokeColor(color);
    else
        tuner->SetHeadlightsColor(color);
    // Not reached without a customization manager, so the change is tried again in the next frame.
    oldColor_ = color;
}

void Motra_ColorPickerBySliders::Follow() {
    auto* tuner = Find(&Motra_Customizer::CustomizationManager);
    if (!tuner) return;
    const Motra_CustomizationData& tuning = tuner->customizationData();
    const Color current = colorType == ColorType::WheelSmoke ? tuning.wheelSmokeColor : tuning.headlightColor;
    redSlider->SetValueSilently(current.r);
    greenSlider->SetValueSilently(current.g);
    blueSlider->SetValueSilently(current.b);
    // Read back from the sliders, so that a value they round or limit does not pass for a player's
    // change.
    color = oldColor_ = Mixed();
}
