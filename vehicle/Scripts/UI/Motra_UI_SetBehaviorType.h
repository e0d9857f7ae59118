/*
 * Passes the chosen index on as the behavior, and shows the settings' selected index, or item 0
 * while the override is off.
 */
#pragma once

#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Motra.h"
#include "vehicle/Scripts/UI/Motra_UI_Choice.h"

/// The handling preset of all vehicles.
class Motra_UI_SetBehaviorType : public Motra_UI_Choice {
    COMPONENT(Motra_UI_SetBehaviorType, Motra_UI_Choice)
public:
    void SetBehaviorType(int index) { Motra::SetBehavior(index); }

private:
    int CurrentItem() override { return MotraSettings().overrideBehavior ? MotraSettings().behaviorSelectedIndex : 0; }
};
