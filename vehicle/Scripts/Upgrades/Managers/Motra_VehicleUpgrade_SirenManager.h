/*
 * Keeps a list of sirens of which `sirenIndex` names the visible one. Showing all or none leaves
 * that index alone, so the loadout still gets the choice.
 */
#pragma once

#include "vehicle/Scripts/Base/Motra_UpgradeComponent.h"
#include "vehicle/Scripts/Upgrades/Motra_VehicleUpgrade_Siren.h"

/// Shows one of a vehicle's sirens, or none.
class Motra_VehicleUpgrade_SirenManager : public Motra_UpgradeComponent {
    COMPONENT(Motra_VehicleUpgrade_SirenManager, Motra_UpgradeComponent)
public:
    std::vector<Ref<Motra_VehicleUpgrade_Siren>> sirens;
    int sirenIndex = -1;

    void Initialize() override;
    void Upgrade(int index);
    void UpgradeWithoutSave(int index);
    // Goes through the ordinary path with -1, so the stored index is cleared along with the view.
    void Restore() override { UpgradeWithoutSave(-1); }
    void DisableAll() override { ShowOnly(sirens, -1); }
    void EnableAll() override { ShowEach(sirens); }
    void CopyInto(Motra_CustomizationLoadout& loadout) const override { loadout.siren = sirenIndex; }

    void GetAllSirens() { sirens = ItemsBelow<Motra_VehicleUpgrade_Siren>(); }

    FIELDS(sirens, sirenIndex)
};
