/*
 * Holds a material and a place for it, and passes both to the decal manager of the player's
 * vehicle on Upgrade. SetLocation only stores the place; a decal already put on stays where it is.
 */
#pragma once

#include "vehicle/Scripts/UI/Motra_UI_CustomizationWidget.h"
#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_DecalManager.h"
#include "vehicle/Scripts/Vehicle/Motra_Customizer.h"

/// Puts a decal on.
class Motra_UI_Decal : public Motra_UI_CustomizationWidget {
    COMPONENT(Motra_UI_Decal, Motra_UI_CustomizationWidget)
public:
    int location = 0;  ///< 0 front, 1 back, 2 left, 3 right
    Shared<Material> material;

    void SetLocation(int newLocation) { location = newLocation; }
    void Upgrade() {
        if (auto* manager = Find(&Motra_Customizer::DecalManager)) manager->Upgrade(location, material);
    }

    FIELDS(location, material)
};
