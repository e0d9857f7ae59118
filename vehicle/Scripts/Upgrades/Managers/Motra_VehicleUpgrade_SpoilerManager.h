#pragma once

#include "vehicle/Scripts/Base/Motra_UpgradeComponent.h"
#include "vehicle/Scripts/Upgrades/Motra_VehicleUpgrade_Spoiler.h"

/// Shows one of a vehicle's spoilers, or none.
class Motra_VehicleUpgrade_SpoilerManager : public Motra_UpgradeComponent {
    COMPONENT(Motra_VehicleUpgrade_SpoilerManager, Motra_UpgradeComponent)
public:
    std::vector<Ref<Motra_VehicleUpgrade_Spoiler>> spoilers;
    int spoilerIndex = -1;

    void Initialize() override;
    void Upgrade(int index);
    void UpgradeWithoutSave(int index);
    /// The hidden ones too, so that each is ready to be shown.
    void Paint(Color newColor);
    void RestorePaint();
    void Restore() override;
    void DisableAll() override { ShowOnly(spoilers, -1); }
    void EnableAll() override { ShowEach(spoilers); }
    void CopyInto(Motra_CustomizationLoadout& loadout) const override { loadout.spoiler = spoilerIndex; }

    void GetAllSpoilers() { spoilers = ItemsBelow<Motra_VehicleUpgrade_Spoiler>(); }

    FIELDS(spoilers, spoilerIndex)
};
