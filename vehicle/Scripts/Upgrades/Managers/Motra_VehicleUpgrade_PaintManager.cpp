/*
 * Spreads one colour over the listed painters and then over the spoilers, which belong to another
 * manager reached through the car's customizer. `color` holds the current paint, or kUnpainted for
 * none, and that value goes to the loadout.
 */
#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_PaintManager.h"

#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_SpoilerManager.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Customizer.h"

namespace {

// Null when the car has no customizer, so callers must test the result before painting.
Motra_VehicleUpgrade_SpoilerManager* SpoilersOf(const Motra_CarController& car) {
    return car.Customizer() ? car.Customizer()->SpoilerManager() : nullptr;
}

}  // namespace

void Motra_VehicleUpgrade_PaintManager::Initialize() {
    const Motra_CustomizationLoadout* loadout = Loadout();
    if (!loadout) return;
    if (loadout->paint == Motra_CustomizationLoadout::kUnpainted)
        Restore();
    else
        Paint(loadout->paint);
}

void Motra_VehicleUpgrade_PaintManager::Paint(Color newColor) {
    // Without painters the call ends here: the spoilers keep their colour too, and nothing is
    // recorded.
    if (paints.empty()) return;
    PaintWithoutSave(newColor);
    Record();
}

void Motra_VehicleUpgrade_PaintManager::PaintWithoutSave(Color newColor) {
    if (paints.empty()) return;
    // The marker must not reach the painters as a real colour, so it leads to Restore instead.
    if (newColor == Motra_CustomizationLoadout::kUnpainted) return Restore();
    color = newColor;
    for (Motra_VehicleUpgrade_Paint* painter : paints)
        if (painter) painter->UpdatePaint(color);
    if (auto* spoilers = SpoilersOf(Car())) spoilers->Paint(color);
}

void Motra_VehicleUpgrade_PaintManager::Restore() {
    // CopyInto then writes the marker, and the next Initialize restores rather than paints.
    color = Motra_CustomizationLoadout::kUnpainted;
    for (Motra_VehicleUpgrade_Paint* painter : paints)
        if (painter) painter->Restore();
    if (auto* spoilers = SpoilersOf(Car())) spoilers->RestorePaint();
}

void Motra_VehicleUpgrade_PaintManager::ApplyDefaults() {
    GetAllPainters();
    // A painter is added only when the search has found none, so a second call doesn't add
    // another.
    if (paints.empty()) paints = {&Object().AddChild("Paint_1").Add<Motra_VehicleUpgrade_Paint>()};
}
