#pragma once

#include "vehicle/Scripts/Base/Motra_UpgradeComponent.h"
#include "vehicle/Scripts/Upgrades/Motra_VehicleUpgrade_Paint.h"

/// Paints the body, and the spoilers with it.
class Motra_VehicleUpgrade_PaintManager : public Motra_UpgradeComponent {
    COMPONENT(Motra_VehicleUpgrade_PaintManager, Motra_UpgradeComponent)
public:
    std::vector<Ref<Motra_VehicleUpgrade_Paint>> paints;
    Color color = Colors::white;

    void Initialize() override;
    void Paint(Color newColor);
    void PaintWithoutSave(Color newColor);
    void Restore() override;
    void CopyInto(Motra_CustomizationLoadout& loadout) const override { loadout.paint = color; }

    void GetAllPainters() { paints = ItemsBelow<Motra_VehicleUpgrade_Paint>(); }
    /// For builders: lists the painters below, and makes one if there is none.
    void ApplyDefaults();

    FIELDS(paints, color)
};
