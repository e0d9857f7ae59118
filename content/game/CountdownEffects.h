#pragma once

#include "engine/audio/SoundSource.h"
#include "engine/ui/Label.h"
#include "engine/ui/StateAnimation.h"

/// Gives each number of a countdown a beat and a sound, and its end a flourish.
class CountdownEffects : public Component {
    COMPONENT(CountdownEffects, Component)
public:
    Ref<Label> number;  ///< empty while nothing is counted
    Ref<StateAnimation> beat, go;
    Ref<SoundSource> speaker;
    Shared<SoundClip> tickClip, goClip;
    float volume = 0.5f;

    FIELDS(number, beat, go, speaker, tickClip, goClip, volume)

private:
    void OnLateFrame() override;

    std::string shown_;
};
