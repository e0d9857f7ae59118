/*
 * Puts decal materials on the body's four places and remembers each choice as an index into
 * `decals`. Calls that take a material and calls that take an index all end in Project, which sets
 * the material and switches the place on or off. The stored indices are what CopyInto hands to the
 * loadout, and Initialize shows them again from there.
 */
#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_DecalManager.h"

void Motra_VehicleUpgrade_DecalManager::Initialize() {
    const Motra_CustomizationLoadout* loadout = Loadout();
    // Without a loadout the loop ends before its first pass, and the places stay as they are.
    for (int location = 0; loadout && location < kLocations; ++location) Show(location, loadout->Decals()[location]);
}

void Motra_VehicleUpgrade_DecalManager::Upgrade(int location, const Shared<Material>& material) {
    UpgradeWithoutSave(location, material);
    Record();
}

void Motra_VehicleUpgrade_DecalManager::UpgradeWithoutSave(int location, const Shared<Material>& material) {
    if (location < 0 || location >= kLocations) return;
    Project(location, material, true);
    // A material that isn't in the list is still shown, but is stored as -1, so the loadout can't
    // bring it back.
    IndexAt(location) = FindMaterialIndex(material);
}

void Motra_VehicleUpgrade_DecalManager::Show(int location, int index) {
    // With three decals, an index of 7 is stored as -1, and the place is given `decal_Null` and
    // hidden.
    index = IndexAt(location) = ValidIndex(decals, index);
    Project(location, index == -1 ? decal_Null : decals[index], index != -1);
}

void Motra_VehicleUpgrade_DecalManager::Restore() {
    for (int location = 0; location < kLocations; ++location) Show(location, -1);
}

void Motra_VehicleUpgrade_DecalManager::CopyInto(Motra_CustomizationLoadout& loadout) const {
    // The order must match the location numbers, because Initialize reads the decals back by
    // location.
    loadout.SetDecals({index_decalFront, index_decalBack, index_decalLeft, index_decalRight});
}

void Motra_VehicleUpgrade_DecalManager::Project(int location, const Shared<Material>& material, bool shown) const {
    const Motra_VehicleUpgrade_Decal* item = std::array{decalFront, decalBack, decalLeft, decalRight}.at(location);
    if (!item) return;
    item->SetDecal(material);
    item->Object().SetActive(shown);
}

void Motra_VehicleUpgrade_DecalManager::Blank(bool shown) const {
    // The indices are left alone, so CopyInto still gives the chosen decals.
    for (int location = 0; location < kLocations; ++location) Project(location, decal_Null, shown);
}

int& Motra_VehicleUpgrade_DecalManager::IndexAt(int location) {
    return *std::array{&index_decalFront, &index_decalBack, &index_decalLeft, &index_decalRight}.at(location);
}
