/*
 * Passes its index to the siren manager that the inherited lookup reaches through the customizer;
 * without a manager, Upgrade does nothing.
 */
#pragma once

#include "vehicle/Scripts/UI/Motra_UI_CustomizationWidget.h"
#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_SirenManager.h"
#include "vehicle/Scripts/Vehicle/Motra_Customizer.h"

/// Fits a siren.
class Motra_UI_Siren : public Motra_UI_CustomizationWidget {
    COMPONENT(Motra_UI_Siren, Motra_UI_CustomizationWidget)
public:
    int index = 0;  ///< -1 is none

    void Upgrade() {
        if (auto* manager = Find(&Motra_Customizer::SirenManager)) manager->Upgrade(index);
    }

    FIELDS(index)
};
