#pragma once

#include <deque>

#include "vehicle/Scripts/Audio/Motra_AudioSource.h"
#include "vehicle/Scripts/Base/Motra_Component.h"

struct Contact;

/// The sounds of a vehicle. Each source is made when it is first needed, and retuned every frame from the state of the
/// drivetrain. A record without a clip is skipped.
class Motra_Audio : public Motra_Component {
    COMPONENT(Motra_Audio, Motra_Component)
public:
    /// Where on the vehicle a sound sits, how far it carries and how loud it may get.
    struct Emitter {
        Vec3 localPosition{};
        float minDistance = 10, maxDistance = 100;  ///< m
        float maxVolume = 1;
    };
    template <class Clips>
    struct Record : Emitter {
        Clips audioClips{};
        Ref<SoundSource> audioSource{};

        FIELDS(audioSource, audioClips, localPosition, minDistance, maxDistance, maxVolume)
    };
    using Sound = Record<Shared<SoundClip>>;
    /// Plays one of its clips at random.
    using VariedSound = Record<std::vector<Shared<SoundClip>>>;

    struct ReverseSound : Sound {
        float minPitch = 0.8f, maxPitch = 1;

        FIELDS(audioSource, audioClips, localPosition, minDistance, maxDistance, maxVolume, minPitch, maxPitch)
    };
    /// A pair of loops, on and off the throttle, that is loudest in the middle of its band of engine speeds.
    struct EngineSound : Emitter {
        EngineSound() : Emitter{kEnginePlace, 10, 200} {}

        Shared<SoundClip> audioClipOn, audioClipOff;
        Ref<SoundSource> audioSourceOn, audioSourceOff;
        float minPitch = 0.1f, maxPitch = 1;  ///< at the two ends of the band
        float minRPM = 600, maxRPM = 8000;

        float VolumeAt(float rpm) const;
        float PitchAt(float rpm) const;

        FIELDS(audioSourceOn, audioSourceOff, audioClipOn, audioClipOff, localPosition, minDistance, maxDistance,
               maxVolume, minPitch, maxPitch, minRPM, maxRPM)
    };
    static constexpr Vec3 kEnginePlace{0, 0, 1.5f};

    Shared<SoundGroup> audioMixer;
    std::vector<EngineSound> engineSounds{4};
    Sound engineStart{{.localPosition = kEnginePlace}};
    VariedSound gearboxSound{{.minDistance = 1, .maxDistance = 10}};
    int lastGear = 0;
    VariedSound crashSound;  ///< sounds where the contact is
    ReverseSound reverseSound;
    Sound windSound{{.maxVolume = 0.1f}};  ///< reaches a fifth of this, so it needs over 0.2 to be heard at all
    Sound brakeSound{{.maxVolume = 0.25f}};
    Sound nosSound;
    Sound turboSound{{.localPosition = kEnginePlace}};
    VariedSound exhaustFlameSound{{.localPosition = {0, -0.5f, -2}}};
    VariedSound blowSound{{.localPosition = {0, 0, -1.5f}, .minDistance = 1, .maxDistance = 20, .maxVolume = 0.2f}};
    Sound wheelDeflateSound{{.localPosition = {0, 0, 1}, .maxDistance = 20}};
    Sound wheelInflateSound;
    Sound wheelFlatSound;

    /// For builders: the mixer and every clip from the package's settings, and four engine layers: low, medium, high
    /// and idle.
    void ApplyDefaults();

    void OnCollision(const Contact& collision);
    void DeflateWheel() { PlayOnce(wheelDeflateSound, wheelDeflateSound.audioClips); }
    void InflateWheel() { PlayOnce(wheelInflateSound, wheelInflateSound.audioClips); }
    /// The exhaust crackles for as long as this was last told that it pops.
    void Backfire(bool popping);
    /// For good.
    void DisableEngineSounds();
    /// Moves the source's volume and pitch towards these by one frame's worth.
    static void LerpSource(SoundSource* src, float targetVol, float targetPitch);

    FIELDS(audioMixer, engineSounds, engineStart, gearboxSound, lastGear, crashSound, reverseSound, windSound,
           brakeSound, nosSound, turboSound, exhaustFlameSound, blowSound, wheelDeflateSound, wheelInflateSound,
           wheelFlatSound)

private:
    void FileInto(Motra_CarController& car) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Engine();
    void EngineLayer(EngineSound& layer);
    void Turbo();
    void Gearbox();
    void Brakes();
    void FlatTyre();
    void Exhaust();
    void Wind();

    void SetSourcesActive(bool active);
    SoundSource& NewSource(const Emitter& emitter, const Shared<SoundClip>& clip, Motra_AudioSource::Options options);
    /// The source of a loop that runs all the time; null without a clip.
    SoundSource* Looping(const Emitter& emitter, const Shared<SoundClip>& clip, Ref<SoundSource>& source);
    /// Keeps the record's loop at this share of its volume.
    void Sustain(Sound& sound, float share);
    /// Starts the record's own source, unless it still plays.
    template <class Clips>
    void Trigger(Record<Clips>& sound, bool loop);
    /// On a source of its own, which removes itself. Null if there is nothing to play.
    SoundSource* PlayOnce(const Emitter& emitter, const Shared<SoundClip>& clip, float share = 1);

    std::deque<Ref<SoundSource>> crashAudioSources_;  ///< oldest first
};
