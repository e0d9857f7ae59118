#pragma once

#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "vehicle/Scripts/Base/Motra_UIComponent.h"

/// Writes a slider's value into a label.
class Motra_UISliderTextReader : public Motra_UIComponent {
    COMPONENT(Motra_UISliderTextReader, Motra_UIComponent)
public:
    Ref<Slider> slider;  ///< by default the nearest above
    Ref<Label> text;     ///< by default the first below

    FIELDS(slider, text)

private:
    void OnCreate() override {
        if (!slider) slider = Object().GetInParents<Slider>();
        if (!text) text = Object().GetInChildren<Label>();
    }

    void OnFrame() override {
        if (slider && text) text->SetText(Text::Fixed(slider->Value(), 1));
    }
};
