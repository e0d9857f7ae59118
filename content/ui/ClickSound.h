#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerListeners.h"

/// Sounds when the control on its object is clicked, also while the game is paused or the click closes the screen.
class ClickSound : public Component, public PressListener {
    COMPONENT(ClickSound, Component)
public:
    Shared<SoundClip> clip;
    float volume = 0.5f;

    FIELDS(clip, volume)

private:
    void OnPointerClick(const PointerEvent&) override;
};
