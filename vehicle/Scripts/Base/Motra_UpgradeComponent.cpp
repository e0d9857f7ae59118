/*
 * Links an upgrade manager to the loadout that its car's customizer holds. Loadout, Save and Load
 * go through Customizer, which logs when there is none, and Refresh goes through Loadout.
 */
#include "vehicle/Scripts/Base/Motra_UpgradeComponent.h"

#include "engine/core/Log.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Customizer.h"

Motra_Customizer* Motra_UpgradeComponent::Customizer() const {
    Motra_Customizer* customizer = Car().Customizer();
    if (!customizer) Log::Error("Customizer component couldn't found on the {}!", Car().Object().name);
    return customizer;
}

Motra_CustomizationLoadout* Motra_UpgradeComponent::Loadout() const {
    Motra_Customizer* customizer = Customizer();
    return customizer ? &customizer->GetLoadout() : nullptr;
}

void Motra_UpgradeComponent::Save() const {
    if (const Motra_Customizer* customizer = Customizer()) customizer->Save();
}

void Motra_UpgradeComponent::Load() const {
    if (Motra_Customizer* customizer = Customizer()) customizer->Load();
}

void Motra_UpgradeComponent::Refresh(const Component* component) const {
    if (Motra_CustomizationLoadout* loadout = Loadout()) loadout->UpdateLoadout(component);
}

// The loadout has to be refreshed before it is saved, or the save would miss this change. The
// customizer is read straight from the car here, so that its absence is not logged a second time.
void Motra_UpgradeComponent::Record() const {
    Refresh(this);
    if (const Motra_Customizer* customizer = Car().Customizer(); customizer && customizer->autoSave) Save();
}
