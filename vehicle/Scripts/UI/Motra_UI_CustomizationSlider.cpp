/*
 * Ties one slider to one tuning value through a table that pairs each value's field in the loadout
 * with the manager's setter for it. A move of the slider goes out through the setter, while Follow
 * brings the loadout's value back to the slider and its label. Both directions look the vehicle up
 * again at each call, so they keep working when the player changes vehicles.
 */
#include "vehicle/Scripts/UI/Motra_UI_CustomizationSlider.h"

#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_CustomizationManager.h"
#include "vehicle/Scripts/Vehicle/Motra_Customizer.h"

namespace {

using Tuner = Motra_VehicleUpgrade_CustomizationManager;
using Data = Motra_CustomizationData;

struct Setting {
    float Data::*value;
    void (Tuner::*set)(float);
};

// The rows stand in the order of CustomizationClass, whose value is the index:
// SuspensionSprings_Front is 2 and picks the third row. A value beyond the last row makes at()
// throw.
const Setting& SettingOf(Motra_UI_CustomizationSlider::CustomizationClass kind) {
    static constexpr std::array<Setting, 10> kByClass{{
        {&Data::cambersFront, &Tuner::SetFrontCambers},
        {&Data::cambersRear, &Tuner::SetRearCambers},
        {&Data::suspensionSpringForceFront, &Tuner::SetFrontSuspensionsSpringForce},
        {&Data::suspensionSpringForceRear, &Tuner::SetRearSuspensionsSpringForce},
        {&Data::suspensionDistanceFront, &Tuner::SetFrontSuspensionsDistances},
        {&Data::suspensionDistanceRear, &Tuner::SetRearSuspensionsDistances},
        {&Data::suspensionDamperFront, &Tuner::SetFrontSuspensionsSpringDamper},
        {&Data::suspensionDamperRear, &Tuner::SetRearSuspensionsSpringDamper},
        {&Data::suspensionTargetFront, &Tuner::SetFrontSuspensionsTargetPos},
        {&Data::suspensionTargetRear, &Tuner::SetRearSuspensionsTargetPos},
    }};
    return kByClass.at(static_cast<size_t>(kind));
}

}  // namespace

void Motra_UI_CustomizationSlider::OnCreate() { slider_ = Object().Get<Slider>(); }

void Motra_UI_CustomizationSlider::OnSlider() {
    Tuner* tuner = Find(&Motra_Customizer::CustomizationManager);
    if (!tuner || !slider_) return;
    (tuner->*SettingOf(customizationClass).set)(slider_->Value());
    // Brings the label up to date at once instead of at the next frame.
    Follow();
}

void Motra_UI_CustomizationSlider::Follow() {
    const Motra_Customizer* customizer = PlayerCustomizer();
    if (!customizer || !slider_) return;
    const float value = customizer->loadout.customizationData.*SettingOf(customizationClass).value;
    // Runs every frame, so it stops here unless the value has changed. shown_ starts empty, which
    // equals no number, so the first call gets through.
    if (std::exchange(shown_, value) == value) return;
    slider_->SetValueSilently(value);
    if (sliderValue) sliderValue->SetText(Text::Fixed(slider_->Value(), 0));
}
