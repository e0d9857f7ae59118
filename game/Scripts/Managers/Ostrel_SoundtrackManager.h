#pragma once

#include "engine/audio/SoundClip.h"
#include "game/Scripts/Base/AOstrel_Manager.h"
#include "game/Scripts/Base/IOstrel_CheckEditorError.h"

class SoundSource;

/// Plays music that fits the moment, across scene loads. A track repeats until another list is called for.
class Ostrel_SoundtrackManager : public AOstrel_Manager, public IOstrel_CheckEditorError {
    COMPONENT(Ostrel_SoundtrackManager, AOstrel_Manager)
public:
    using Tracks = std::vector<Shared<SoundClip>>;

    static Ostrel_SoundtrackManager* Instance() { return FirstInScene<Ostrel_SoundtrackManager>(); }

    Ref<SoundSource> soundtrackSource;
    Tracks garageSountracks, casualSountracks, pursuitSoundtracks;
    bool ignorePause = false;
    float maximumVolume = 0.65f;

    /// Made if the object has none.
    SoundSource& SoundtrackSource();
    void PlayClip(Shared<SoundClip> newClip);
    void Stop();
    void SetMusicVolume(float newVolume);
    static void SetGeneralVolume(float newVolume);

    Errors CheckErrors() override;

    FIELDS(soundtrackSource, garageSountracks, casualSountracks, pursuitSoundtracks, ignorePause, maximumVolume)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    SoundSource& CreateSource();
    void ApplyStoredVolumes();
    /// Null while there is nothing to go by.
    const Tracks* FittingTracks() const;
};
