/*
 * Uses the list index directly as the quality level of the current graphics settings, both to set
 * it and to show it.
 */
#pragma once

#include "engine/render/Graphics.h"
#include "vehicle/Scripts/UI/Motra_UI_Choice.h"

/// The quality level of the graphics.
class Motra_UI_SetQuality : public Motra_UI_Choice {
    COMPONENT(Motra_UI_SetQuality, Motra_UI_Choice)
public:
    void SetQualityLevel(int index) { Graphics::Current().qualityLevel = index; }

private:
    int CurrentItem() override { return Graphics::Current().qualityLevel; }
};
