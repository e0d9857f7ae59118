/*
 * Keeps one neon item and the list of materials it can glow with. Choices by material and by index
 * both pass through Project, and `index` is what the loadout receives. Switching everything off or
 * on bypasses `index`, so the choice outlives it.
 */
#pragma once

#include "vehicle/Scripts/Base/Motra_UpgradeComponent.h"
#include "vehicle/Scripts/Upgrades/Motra_VehicleUpgrade_Neon.h"

/// Shows one glow under the body, or none.
class Motra_VehicleUpgrade_NeonManager : public Motra_UpgradeComponent {
    COMPONENT(Motra_VehicleUpgrade_NeonManager, Motra_UpgradeComponent)
public:
    int index = -1;  ///< into `neons`
    std::vector<Shared<Material>> neons;
    Shared<Material> neon_Null;  ///< shows nothing

    Motra_VehicleUpgrade_Neon& Neon() const { return FindOrAddItem(neon_, "Neon"); }

    void Initialize() override;
    void Upgrade(const Shared<Material>& material);
    void UpgradeWithoutSave(const Shared<Material>& material);
    /// Without saving. An index that names no neon switches it off.
    void Show(int neonIndex);
    void Restore() override { Show(-1); }
    void DisableAll() override { Project(neon_Null, false); }
    // The item becomes active but carries `neon_Null`; the chosen material returns only with a
    // later Show or upgrade.
    void EnableAll() override { Project(neon_Null, true); }
    void CopyInto(Motra_CustomizationLoadout& loadout) const override { loadout.neonIndex = index; }
    // If a material is listed twice, the later entry's index is given.
    int FindMaterialIndex(const Shared<Material>& material) const { return LastIndexOf(neons, material); }

    FIELDS(index, neons, neon_Null)

private:
    void Project(const Shared<Material>& material, bool shown) const;

    // Mutable because the const Neon() passes it on to be filled in.
    mutable Ref<Motra_VehicleUpgrade_Neon> neon_;
};
