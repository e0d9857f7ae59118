/*
 * A click passes the index to the spoiler manager that the inherited lookup reaches through the
 * customizer; without a manager it does nothing.
 */
#pragma once

#include "vehicle/Scripts/UI/Motra_UI_CustomizationWidget.h"
#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_SpoilerManager.h"
#include "vehicle/Scripts/Vehicle/Motra_Customizer.h"

/// Fits a spoiler.
class Motra_UI_Spoiler : public Motra_UI_CustomizationWidget {
    COMPONENT(Motra_UI_Spoiler, Motra_UI_CustomizationWidget)
public:
    int index = 0;  ///< -1 is none

    void OnClick() {
        if (auto* manager = Find(&Motra_Customizer::SpoilerManager)) manager->Upgrade(index);
    }

    FIELDS(index)
};
