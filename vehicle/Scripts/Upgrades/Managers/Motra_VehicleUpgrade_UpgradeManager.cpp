/*
 * Moves four levels between the loadout and the performance items. Loading and the calls without
 * saving go straight to Apply, while a bought step goes through Raise, which also records it.
 */
#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_UpgradeManager.h"

void Motra_VehicleUpgrade_UpgradeManager::Initialize() {
    const Motra_CustomizationLoadout* loadout = Loadout();
    if (!loadout) return;
    Apply(Engine(), loadout->engineLevel);
    Apply(Brake(), loadout->brakeLevel);
    Apply(Handling(), loadout->handlingLevel);
    Apply(Speed(), loadout->speedLevel);
}

void Motra_VehicleUpgrade_UpgradeManager::Restore() {
    Engine().Restore();
    Brake().Restore();
    Handling().Restore();
    Speed().Restore();
}

void Motra_VehicleUpgrade_UpgradeManager::CopyInto(Motra_CustomizationLoadout& loadout) const {
    loadout.engineLevel = EngineLevel();
    loadout.brakeLevel = BrakeLevel();
    loadout.handlingLevel = HandlingLevel();
    loadout.speedLevel = SpeedLevel();
}

void Motra_VehicleUpgrade_UpgradeManager::Raise(Motra_VehicleUpgrade_Performance& item) {
    // From level 4 an item reaches 5 and is recorded; at 5 the call ends without a record.
    if (item.Level() >= Motra_VehicleUpgrade_Performance::kTopLevel) return;
    Apply(item, item.Level() + 1);
    Record();
}

void Motra_VehicleUpgrade_UpgradeManager::Apply(Motra_VehicleUpgrade_Performance& item, int level) {
    // The level must be set first, because UpdateStats computes the vehicle's value from the
    // stored level.
    item.SetLevel(level);
    item.UpdateStats();
}
