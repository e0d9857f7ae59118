#pragma once

#include "vehicle/Scripts/UI/Motra_UI_CustomizationWidget.h"

class Label;
class Slider;

/// Shows and sets one tuning value, on the object of its slider.
class Motra_UI_CustomizationSlider : public Motra_UI_CustomizationWidget {
    COMPONENT(Motra_UI_CustomizationSlider, Motra_UI_CustomizationWidget)
public:
    enum class CustomizationClass {
        Cambers_Front,
        Cambers_Rear,
        SuspensionSprings_Front,
        SuspensionSprings_Rear,
        SuspensionDistances_Front,
        SuspensionDistances_Rear,
        SuspensionDampers_Front,
        SuspensionDampers_Rear,
        SuspensionTargets_Front,
        SuspensionTargets_Rear
    };

    CustomizationClass customizationClass = CustomizationClass::Cambers_Front;
    Ref<Label> sliderValue;  ///< shows whole numbers

    void OnSlider();

    FIELDS(customizationClass, sliderValue)

private:
    void OnCreate() override;
    void OnEnable() override { Follow(); }
    /// The loadout may be deleted or loaded again while this shows.
    void OnFrame() override { Follow(); }
    void Follow();

    Ref<Slider> slider_;
    std::optional<float> shown_;
};
