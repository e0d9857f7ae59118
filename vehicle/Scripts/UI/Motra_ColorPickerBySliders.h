#pragma once

#include "vehicle/Scripts/UI/Motra_UI_CustomizationWidget.h"

class Slider;

/// Mixes the colour of the tyre smoke or the headlights.
class Motra_ColorPickerBySliders : public Motra_UI_CustomizationWidget {
    COMPONENT(Motra_ColorPickerBySliders, Motra_UI_CustomizationWidget)
public:
    enum class ColorType { WheelSmoke, Headlights };

    ColorType colorType = ColorType::WheelSmoke;
    Color color = Colors::white;
    Ref<Slider> redSlider, greenSlider, blueSlider;

    FIELDS(colorType, color, redSlider, greenSlider, blueSlider)

private:
    void OnEnable() override { Follow(); }
    void OnFrame() override;
    /// Moves the sliders to the vehicle's colour.
    void Follow();
    Color Mixed() const;

    Color oldColor_ = Colors::white;
};
