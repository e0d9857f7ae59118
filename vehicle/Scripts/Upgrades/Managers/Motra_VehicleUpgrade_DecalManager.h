#pragma once

#include "vehicle/Scripts/Base/Motra_UpgradeComponent.h"
#include "vehicle/Scripts/Upgrades/Motra_VehicleUpgrade_Decal.h"

/// Shows up to four decals. A location is 0 front, 1 back, 2 left or 3 right; any other changes nothing.
class Motra_VehicleUpgrade_DecalManager : public Motra_UpgradeComponent {
    COMPONENT(Motra_VehicleUpgrade_DecalManager, Motra_UpgradeComponent)
public:
    static constexpr int kLocations = 4;

    Ref<Motra_VehicleUpgrade_Decal> decalFront, decalBack, decalLeft, decalRight;
    int index_decalFront = -1, index_decalBack = -1, index_decalLeft = -1, index_decalRight = -1;  ///< into `decals`
    std::vector<Shared<Material>> decals;
    Shared<Material> decal_Null;  ///< shows nothing

    void Initialize() override;
    void Upgrade(int location, const Shared<Material>& material);
    void UpgradeWithoutSave(int location, const Shared<Material>& material);
    /// Without saving. An index that names no decal clears the location.
    void Show(int location, int index);
    void Restore() override;
    void DisableAll() override { Blank(false); }
    void EnableAll() override { Blank(true); }
    void CopyInto(Motra_CustomizationLoadout& loadout) const override;
    int FindMaterialIndex(const Shared<Material>& material) const {
        return material ? LastIndexOf(decals, material) : -1;
    }

    FIELDS(decalFront, decalBack, decalLeft, decalRight, index_decalFront, index_decalBack, index_decalLeft,
           index_decalRight, decals, decal_Null)

private:
    void Project(int location, const Shared<Material>& material, bool shown) const;
    void Blank(bool shown) const;
    int& IndexAt(int location);
};
