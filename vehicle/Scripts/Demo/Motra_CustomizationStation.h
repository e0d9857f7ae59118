/*
 * Shows the customization panel once the base class has admitted a vehicle; the vehicle is neither
 * moved nor stopped here.
 */
#pragma once

#include "engine/core/Log.h"
#include "vehicle/Scripts/Demo/Motra_CustomizationEntrance.h"
#include "vehicle/Scripts/UI/Motra_UIManager.h"

/// Opens the dashboard's customization panel where the vehicle stands.
class Motra_CustomizationStation : public Motra_CustomizationEntrance {
    COMPONENT(Motra_CustomizationStation, Motra_CustomizationEntrance)

    void Admit(Motra_CarController&) override {
        const Motra_UIManager* hud = Motra_UIManager::Instance();
        if (!hud) return Log::Error("Motra_UIManager couldn't be found in the scene.");
        // A missing manager is logged, but a manager without a panel is passed over silently.
        if (hud->customization) hud->customization->SetActive(true);
    }
};
