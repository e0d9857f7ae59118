/*
 * A click passes the wheel index to the wheel manager that the inherited lookup reaches through
 * the customizer; without a manager, the click does nothing.
 */
#pragma once

#include "vehicle/Scripts/UI/Motra_UI_CustomizationWidget.h"
#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_WheelManager.h"
#include "vehicle/Scripts/Vehicle/Motra_Customizer.h"

/// Fits one of the changeable wheels.
class Motra_UI_Wheel : public Motra_UI_CustomizationWidget {
    COMPONENT(Motra_UI_Wheel, Motra_UI_CustomizationWidget)
public:
    int wheelIndex = 0;  ///< -1 is the vehicle's own

    void OnClick() {
        if (auto* manager = Find(&Motra_Customizer::WheelManager)) manager->UpdateWheel(wheelIndex);
    }

    FIELDS(wheelIndex)
};
