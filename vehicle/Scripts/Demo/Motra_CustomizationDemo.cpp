/*
 * Switches the scene between driving and showroom, and holds the vehicle's controls in between.
 * EnableCustomization remembers the vehicle, so that DisableCustomization can give control back to
 * the same one.
 */
#include "vehicle/Scripts/Demo/Motra_CustomizationDemo.h"

#include "engine/scene/Scenes.h"
#include "vehicle/Scripts/Camera/Motra_Camera.h"
#include "vehicle/Scripts/Camera/Motra_ShowroomCamera.h"
#include "vehicle/Scripts/Motra.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

Motra_CustomizationDemo* Motra_CustomizationDemo::Instance() {
    static Ref<Motra_CustomizationDemo> instance;
    return Cached(instance, [] { return Scenes::Find<Motra_CustomizationDemo>(); });
}

void Motra_CustomizationDemo::EnableCustomization(Motra_CarController& carController) {
    vehicle = &carController;
    ShowShowroom(true);
    if (location) Motra::Transport(vehicle, location->Position(), location->Rotation());
    Motra::SetControl(carController, false);
}

// Without a remembered vehicle this only switches the view. The vehicle is not moved back to where
// it came from.
void Motra_CustomizationDemo::DisableCustomization() {
    ShowShowroom(false);
    if (vehicle) Motra::SetControl(*vehicle, true);
    vehicle = nullptr;
}

// The two cameras are switched in opposite directions, so that one takes over from the other.
// References that are not set are skipped.
void Motra_CustomizationDemo::ShowShowroom(bool shown) const {
    if (MotraCamera) MotraCamera->Object().SetActive(!shown);
    if (showroomCamera) showroomCamera->Object().SetActive(shown);
    if (modificationCanvas) modificationCanvas->SetActive(shown);
}
