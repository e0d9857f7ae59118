/*
 * Shows one spoiler by index and colours the whole list. Colour and choice are independent, so a
 * different spoiler can be shown without painting it again.
 */
#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_SpoilerManager.h"

void Motra_VehicleUpgrade_SpoilerManager::Initialize() {
    const Motra_CustomizationLoadout* loadout = Loadout();
    if (!loadout) return;
    UpgradeWithoutSave(loadout->spoiler);
    // An unpainted loadout carries a marker, not a colour, so the spoilers are then left as they
    // are.
    if (loadout->paint != Motra_CustomizationLoadout::kUnpainted) Paint(loadout->paint);
}

void Motra_VehicleUpgrade_SpoilerManager::Upgrade(int index) {
    // With no spoilers to choose from, nothing is recorded.
    if (spoilers.empty()) return;
    UpgradeWithoutSave(index);
    Record();
}

void Motra_VehicleUpgrade_SpoilerManager::UpgradeWithoutSave(int index) {
    spoilerIndex = ValidIndex(spoilers, index);
    ShowOnly(spoilers, spoilerIndex);
}

void Motra_VehicleUpgrade_SpoilerManager::Paint(Color newColor) {
    for (Motra_VehicleUpgrade_Spoiler* spoiler : spoilers)
        if (spoiler) spoiler->UpdatePaint(newColor);
}

void Motra_VehicleUpgrade_SpoilerManager::RestorePaint() {
    // Each spoiler goes back to its own colour, so they may differ again after sharing one paint.
    for (Motra_VehicleUpgrade_Spoiler* spoiler : spoilers)
        if (spoiler) spoiler->UpdatePaint(spoiler->ownColor);
}

void Motra_VehicleUpgrade_SpoilerManager::Restore() {
    UpgradeWithoutSave(-1);
    RestorePaint();
}
