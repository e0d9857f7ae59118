/*
 * Item 1 pauses the mixer and any other item resumes it; the paused flag, as 0 or 1, is the
 * current item.
 */
#pragma once

#include "engine/audio/Mixer.h"
#include "vehicle/Scripts/UI/Motra_UI_Choice.h"

/// Sound on, or off.
class Motra_UI_SetAudio : public Motra_UI_Choice {
    COMPONENT(Motra_UI_SetAudio, Motra_UI_Choice)
public:
    void SetAudio(int index) { Mixer::SetPaused(index == 1); }

private:
    int CurrentItem() override { return Mixer::IsPaused(); }
};
