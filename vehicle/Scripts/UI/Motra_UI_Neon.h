/*
 * Hands its material to the neon manager that the inherited lookup reaches through the customizer.
 * When the lookup yields null, nothing happens.
 */
#pragma once

#include "vehicle/Scripts/UI/Motra_UI_CustomizationWidget.h"
#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_NeonManager.h"
#include "vehicle/Scripts/Vehicle/Motra_Customizer.h"

/// Lights a neon.
class Motra_UI_Neon : public Motra_UI_CustomizationWidget {
    COMPONENT(Motra_UI_Neon, Motra_UI_CustomizationWidget)
public:
    Shared<Material> material;

    void Upgrade() {
        if (auto* manager = Find(&Motra_Customizer::NeonManager)) manager->Upgrade(material);
    }

    FIELDS(material)
};
