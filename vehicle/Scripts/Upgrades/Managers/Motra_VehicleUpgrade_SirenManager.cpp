/*
 * Turns an index into the one siren shown, storing the checked value so that the loadout never
 * receives an index outside the list.
 */
#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_SirenManager.h"

void Motra_VehicleUpgrade_SirenManager::Initialize() {
    if (const Motra_CustomizationLoadout* loadout = Loadout()) UpgradeWithoutSave(loadout->siren);
}

void Motra_VehicleUpgrade_SirenManager::Upgrade(int index) {
    if (sirens.empty()) return;
    UpgradeWithoutSave(index);
    Record();
}

void Motra_VehicleUpgrade_SirenManager::UpgradeWithoutSave(int index) {
    // An index outside the list becomes -1, which shows none.
    sirenIndex = ValidIndex(sirens, index);
    ShowOnly(sirens, sirenIndex);
}
