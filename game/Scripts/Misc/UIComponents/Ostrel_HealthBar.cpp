/*
 * Copies the vehicle's health to the slider, then moves the bar over the vehicle and turns it.
 * Without a vehicle the slider is hidden and the bar stays where it is.
 */
#include "game/Scripts/Misc/UIComponents/Ostrel_HealthBar.h"

#include "engine/ui/Slider.h"
#include "game/Scripts/Base/AOstrel_Vehicle.h"
#include "game/Scripts/Misc/FaceScreen.h"

AOstrel_Vehicle* Ostrel_HealthBar::Vehicle() const {
    return Cached(vehicle_, [this] { return Object().GetInParents<AOstrel_Vehicle>(); });
}

Slider* Ostrel_HealthBar::DamageSlider() const {
    // Inactive children count too, because `OnFrame` itself switches the slider's object off.
    return Cached(damageSlider_, [this] { return Object().GetInChildren<Slider>(Search::InactiveToo); });
}

void Ostrel_HealthBar::OnFrame() {
    const AOstrel_Vehicle* vehicle = Vehicle();
    if (Slider* slider = DamageSlider()) {
        const float share = vehicle ? Clamp01(vehicle->health / AOstrel_Vehicle::kFullHealth) : 0;
        if (slider->Value() != share) slider->SetValueSilently(share);
        slider->Object().SetActive(vehicle != nullptr);
    }
    if (!vehicle) return;
    Object().SetPosition(vehicle->Object().Position() + positionOffset);
    // Without a main camera the bar takes the vehicle's rotation instead.
    if (!FaceScreen(&Object())) Object().SetRotation(vehicle->Object().Rotation());
}
