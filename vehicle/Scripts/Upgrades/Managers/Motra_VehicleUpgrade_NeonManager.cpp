/*
 * Sets the material of the one neon and switches it on or off, keeping `index` in step for the
 * loadout. Upgrade differs from UpgradeWithoutSave only in the Record that follows.
 */
#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_NeonManager.h"

void Motra_VehicleUpgrade_NeonManager::Initialize() {
    if (const Motra_CustomizationLoadout* loadout = Loadout()) Show(loadout->neonIndex);
}

void Motra_VehicleUpgrade_NeonManager::Upgrade(const Shared<Material>& material) {
    UpgradeWithoutSave(material);
    Record();
}

void Motra_VehicleUpgrade_NeonManager::UpgradeWithoutSave(const Shared<Material>& material) {
    Project(material, true);
    // A material outside `neons` glows now but is stored as -1, which a later Show treats as no
    // neon.
    index = FindMaterialIndex(material);
}

void Motra_VehicleUpgrade_NeonManager::Show(int neonIndex) {
    index = ValidIndex(neons, neonIndex);
    Project(index == -1 ? neon_Null : neons[index], index != -1);
}

void Motra_VehicleUpgrade_NeonManager::Project(const Shared<Material>& material, bool shown) const {
    Neon().SetNeonMaterial(material);
    Neon().Object().SetActive(shown);
}
