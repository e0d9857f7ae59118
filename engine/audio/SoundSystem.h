#pragma once

#include <memory>
#include <vector>

#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/System.h"

class SoundListener;

/// Keeps the time of every playing source, and lends the device's voices to the loudest. Internal to the engine.
class SoundSystem : public System {
public:
    using Playback = SoundSource::Playback;

    SoundSystem() : System(Rank::Audio) {}

    float volume = 1;
    bool paused = false;
    std::vector<SoundListener*> listeners;

    SoundDevice* Device() const { return device_.get(); }
    void SetDevice(std::unique_ptr<SoundDevice> device);

    void Add(SoundSource& source);
    void Remove(SoundSource& source);
    /// Takes its voice away, if it has one.
    void Silence(Playback& playback);

private:
    struct Audible {
        Playback* playback;
        SoundDevice::Tuning tuning;
        float claim;  ///< to a voice
    };

    void OnLateFrame() override;
    void AssignVoices(float seconds);
    void CollectAudible(SoundSource& source, float seconds);
    SoundDevice::Tuning TuningOf(SoundSource& source, float seconds) const;
    void Place(SoundSource& source, float seconds, SoundDevice::Tuning& tuning) const;
    bool IsReadyToStart(const Playback& playback, bool loop) const;
    void Advance(SoundSource& source, float seconds);
    void SilenceAll(SoundSource& source);
    float SpeedOf(const SoundSource& source) const;

    std::unique_ptr<SoundDevice> device_;
    std::vector<SoundSource*> sources_;
    std::vector<Audible> audible_;
    Pose ears_;
};
