#pragma once

#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundGroup.h"
#include "engine/scene/Component.h"

/// How a positional sound fades between its two distances. Both are silent beyond the far one.
enum class RollOff { Logarithmic, Linear };

/// Plays a clip from its object's place. Settings may be written at any time. A source that cannot be heard only keeps
/// time, which costs next to nothing. Disabling it stops it.
class SoundSource : public Component {
    COMPONENT(SoundSource, Component)
public:
    static constexpr int kOrder = kEngineOrder;

    Shared<SoundClip> clip;  ///< replacing it stops the source
    Shared<SoundGroup> group;
    float volume = 1;  ///< 0..1
    float pitch = 1;   ///< playback speed; at 0 the source holds its place in silence
    bool loop = false;
    bool playOnEnable = false;
    bool ignorePause = false;  ///< plays on while the mixer is paused
    float spatialBlend = 0;    ///< 0 flat .. 1 positional
    float doppler = 1;         ///< 0 none .. 1 as in air
    RollOff rollOff = RollOff::Logarithmic;
    float minDistance = 1;        ///< m; full volume within
    float maxDistance = 500;      ///< m
    float lowPassCutoff = 0;      ///< Hz; 0 for no filter
    float highPassCutoff = 0;     ///< Hz; 0 for no filter
    float highPassResonance = 1;  ///< higher lets more through just below the cutoff

    /// From the start. Does nothing without a clip, or while the source is not running.
    void Play();
    /// Plays a clip once over whatever else this source plays, with the source's settings.
    void PlayOnce(Shared<SoundClip> extra, float volumeScale = 1);
    /// Stops those of `PlayOnce` too.
    void Stop();
    /// Of `clip`; also true while the mixer is paused.
    bool IsPlaying() const { return clip && playback_.clip == clip; }

    /// Seconds into the clip; 0 when it does not play.
    float Time() const { return IsPlaying() ? static_cast<float>(playback_.time) : 0; }

    FIELDS(clip, group, volume, pitch, loop, playOnEnable, ignorePause, spatialBlend, doppler, rollOff, minDistance,
           maxDistance, lowPassCutoff, highPassCutoff, highPassResonance, playing_)

private:
    friend class SoundSystem;

    struct Playback {
        Shared<SoundClip> clip;  ///< empty once it has ended
        float volumeScale = 1;
        double time = 0;
        std::optional<int> voice;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Playback playback_;
    std::vector<Playback> extras_;
    bool playing_ = false;  ///< for inspection only
    bool listed_ = false;
    std::optional<float> lastDistance_;  ///< from the listener, while it was audible
    float recedingSpeed_ = 0;
};
