/*
 * Translates between list items and the transmission type of the active player vehicle's gearbox.
 * Both directions look the vehicle up anew, and a change of vehicle refreshes the shown item.
 */
#include "vehicle/Scripts/UI/Motra_UI_SetGearbox.h"

#include "vehicle/Scripts/Event/Motra_Events.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Gearbox.h"

namespace {

using enum Motra_Gearbox::TransmissionType;

// The order is that of the list items: Manual is item 2.
constexpr std::array kItems{Automatic, Automatic_DNRP, Manual};

}  // namespace

void Motra_UI_SetGearbox::OnCreate() {
    Motra_Events::OnVehicleChangedToVehicle.Subscribe(this, [this] { ShowCurrentItem(); });
}

Motra_Gearbox* Motra_UI_SetGearbox::FindGearbox() {
    currentCarController = MotraSceneManager().activePlayerVehicle;
    return currentCarController ? currentCarController->Gearbox() : nullptr;
}

int Motra_UI_SetGearbox::CurrentItem() {
    const Motra_Gearbox* gearbox = FindGearbox();
    // -1 stands for no vehicle or no gearbox.
    return gearbox ? std::ranges::find(kItems, gearbox->transmissionType) - kItems.begin() : -1;
}

void Motra_UI_SetGearbox::GetGearbox(int index) {
    Motra_Gearbox* gearbox = FindGearbox();
    if (gearbox && index >= 0 && index < std::ssize(kItems)) gearbox->transmissionType = kItems[index];
}
