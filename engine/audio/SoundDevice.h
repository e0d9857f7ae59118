#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/SoundClip.h"

/// The mixing library's voices, on the speakers or on a recording. One at a time. Internal to the engine.
class SoundDevice {
public:
    struct Tuning {
        float gain = 1, pitch = 1;
        float pan = 0;  ///< the sine of the angle to the right
        bool loop = false;
        float lowPassCutoff = 0, highPassCutoff = 0, highPassResonance = 1;
    };

    /// Null if there is none.
    static std::unique_ptr<SoundDevice> OpenSpeakers();
    static std::unique_ptr<SoundDevice> OpenLoopback(int rate);
    ~SoundDevice();

    bool IsLoopback() const { return loopbackRate_ > 0; }

    /// Nothing while every voice is taken.
    std::optional<int> Start(const Shared<SoundClip>& clip, double time, const Tuning& tuning);
    void Tune(int voice, const Tuning& tuning);
    /// These give a voice back: at once but without a click, or when its clip ends.
    void FadeOut(int voice);
    void PlayOut(int voice);

    /// Once a frame. A loopback device mixes that much.
    void Run(float seconds);
    std::vector<float> TakeRecording() { return std::move(recording_); }
    void SetSuspended(bool suspended);

private:
    struct Library;
    struct Voice {
        enum class State { Free, Lent, Fading, PlayingOut };

        unsigned source = 0;
        State state = State::Free;
        float fadeLeft = 0;  ///< s
        bool filtered = false;
    };

    SoundDevice(std::unique_ptr<Library> library, int loopbackRate);
    unsigned BufferOf(const Shared<SoundClip>& clip);
    void Filter(Voice& voice, const Tuning& tuning);
    void Reclaim(Voice& voice, float seconds);
    void Record(float seconds);

    std::unique_ptr<Library> library_;
    std::vector<Voice> voices_;
    std::map<Shared<SoundClip>, unsigned> buffers_;
    unsigned filter_ = 0;
    int loopbackRate_;
    double framesOwed_ = 0;
    std::vector<float> recording_;
};
