/*
 * Plays clips through OpenAL, to the speakers or into a recording in memory. Start lends out a
 * free voice by its index, which the caller tunes until it gives the voice up with FadeOut or
 * PlayOut; Run then frees it once it has faded or finished, so voices come back only while Run is
 * called. A clip's buffer is made at its first start and kept until the device ends. Distance has
 * no effect, so loudness and direction come from the tuning alone.
 */
#include "engine/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

#include "engine/audio/Mixer.h"
#include "engine/core/Math.h"

namespace {

constexpr int kSpareVoices = 32;              // for those that are fading out
constexpr float kFadeSeconds = 0.06f;         // longer than the library takes to pick up a new gain
constexpr float kWidestPan = 28 * kDegToRad;  // the speakers stand at 30 degrees; no sound is in one ear only

/// The library's filters are set by their gain at a fixed frequency. This is that gain for a two-pole filter, where
/// `ratio` is above 1 on the side that is cut.
float TwoPoleGain(float ratio, float resonance) {
    // At ratio 1 the gain equals the resonance, 0.707 for a flat filter; at ratio 2 the flat one
    // gives 1 / hypot(3, 2.83), about 0.24, and at ratio 0 it gives 1. A high resonance would go
    // above 1 near the cutoff, and is clamped.
    return Clamp01(1 / std::hypot(1 - Square(ratio), ratio / std::max(resonance, 0.1f)));
}

#if defined(__linux__) && !defined(__ANDROID__)
void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card, ALSA (which the library loads on Linux) writes a line to the terminal for each step of its
/// search, and the library and the mixer then say the same once each. ALSA is told to keep quiet; the library still
/// reports what went wrong.
void QuietenAlsa() {
    // Kept loaded, as the handler is set in it, and the library loads this same one.
    static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    using SetHandler = int (*)(decltype(&IgnoreAlsa));
    // Where the library or the function is not found, nothing changes.
    if (const auto set = alsa ? reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr)
        set(IgnoreAlsa);
}
#else
void QuietenAlsa() {}
#endif

}  // namespace

struct SoundDevice::Library {
    static std::unique_ptr<Library> Open(ALCdevice* device, std::vector<ALCint> attributes) {
        if (!device) return nullptr;
        // The closing 0 ends the list for OpenAL, so callers pass their attributes without one.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        auto library = std::make_unique<Library>(device, alcCreateContext(device, attributes.data()));
        // The Library owns the device and the context by now, so a failure here closes both on
        // return.
        return library->context && alcMakeContextCurrent(library->context) ? std::move(library) : nullptr;
    }

    Library(ALCdevice* device, ALCcontext* context) : device(device), context(context) {}
    ~Library() {
        // A context must not be current when it is destroyed, and the device can be closed only
        // after its context.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
};

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
    QuietenAlsa();
    auto library = Library::Open(alcOpenDevice(nullptr), {});
    return std::unique_ptr<SoundDevice>(library ? new SoundDevice(std::move(library), 0) : nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback(int rate) {
    // Stereo floats, as Record counts on two values for each frame.
    auto library = Library::Open(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FREQUENCY, rate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    return std::unique_ptr<SoundDevice>(library ? new SoundDevice(std::move(library), rate) : nullptr);
}

SoundDevice::SoundDevice(std::unique_ptr<Library> library, int loopbackRate)
    : library_(std::move(library)), voices_(Mixer::kVoices + kSpareVoices), loopbackRate_(loopbackRate) {
    alDistanceModel(AL_NONE);
    for (Voice& voice : voices_) {
        alGenSources(1, &voice.source);
        alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    // One filter serves all voices: a source copies its settings when it is attached, so they can
    // be changed for the next voice.
    alGenFilters(1, &filter_);
    alFilteri(filter_, AL_FILTER_TYPE, AL_FILTER_BANDPASS);
}

SoundDevice::~SoundDevice() {
    // The sources go before the buffers, as OpenAL does not delete a buffer that a source still
    // uses. The context is still there, since the library is released only after this body.
    for (const Voice& voice : voices_) alDeleteSources(1, &voice.source);
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alDeleteFilters(1, &filter_);
}

std::optional<int> SoundDevice::Start(const Shared<SoundClip>& clip, double time, const Tuning& tuning) {
    const auto voice = std::ranges::find(voices_, Voice::State::Free, &Voice::state);
    const SoundClip::Format& format = clip->GetFormat();
    // An empty clip is refused because it has no last frame for the offset below to stop at.
    if (voice == voices_.end() || format.frames <= 0) return {};

    const int index = static_cast<int>(voice - voices_.begin());
    voice->state = Voice::State::Lent;
    alSourcei(voice->source, AL_BUFFER, BufferOf(clip));
    // Sound with more than one channel goes straight to its speakers, past the panning.
    alSourcei(voice->source, AL_DIRECT_CHANNELS_SOFT, format.channels > 1);
    // At 44100 frames a second, 0.5 s starts at frame 22050. A time past the end starts at the
    // last frame, as OpenAL refuses an offset outside the buffer.
    alSourcei(voice->source, AL_SAMPLE_OFFSET, std::min(static_cast<int>(time * format.rate), format.frames - 1));
    Tune(index, tuning);
    alSourcePlay(voice->source);
    return index;
}

unsigned SoundDevice::BufferOf(const Shared<SoundClip>& clip) {
    const auto [entry, isNew] = buffers_.try_emplace(clip);
    if (isNew) {
        // The first start of a clip may wait here while its samples are made.
        const std::vector<int16_t>& samples = clip->Samples();
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, clip->GetFormat().channels > 1 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                     samples.data(), samples.size() * sizeof(int16_t), clip->GetFormat().rate);
    }
    return entry->second;
}

// The pan places the source on a circle around the listener: 0 is straight ahead, and 1 is 28
// degrees to the right, at x 0.47 and z -0.88.
void SoundDevice::Tune(int index, const Tuning& tuning) {
    Voice& voice = voices_[index];
    alSourcef(voice.source, AL_GAIN, tuning.gain);
    alSourcef(voice.source, AL_PITCH, tuning.pitch);
    alSourcei(voice.source, AL_LOOPING, tuning.loop);
    // The library's space is right-handed: ahead is -z.
    alSource3f(voice.source, AL_POSITION, std::sin(tuning.pan * kWidestPan), 0, -std::cos(tuning.pan * kWidestPan));
    Filter(voice, tuning);
}

void SoundDevice::Filter(Voice& voice, const Tuning& tuning) {
    constexpr float kHighReference = 5000, kLowReference = 250, kFlat = 0.707f;
    const bool wanted = tuning.lowPassCutoff > 0 || tuning.highPassCutoff > 0;
    // A voice that had no filter and wants none is left alone. One that has just lost its filter
    // goes on, so that it is detached below.
    if (!std::exchange(voice.filtered, wanted) && !wanted) return;

    // The ratios are turned opposite ways, as the filters cut opposite sides: a low pass at 2500
    // gives 5000 / 2500 = 2, and a high pass at 500 gives 500 / 250 = 2. An unused high pass has
    // ratio 0, and so gain 1.
    alFilterf(filter_, AL_BANDPASS_GAINHF,
              tuning.lowPassCutoff > 0 ? TwoPoleGain(kHighReference / tuning.lowPassCutoff, kFlat) : 1);
    alFilterf(filter_, AL_BANDPASS_GAINLF,
              TwoPoleGain(std::max(tuning.highPassCutoff, 0.f) / kLowReference, tuning.highPassResonance));
    alSourcei(voice.source, AL_DIRECT_FILTER, wanted ? filter_ : AL_FILTER_NULL);
}

void SoundDevice::FadeOut(int index) {
    Voice& voice = voices_[index];
    // Stopping at once could click, so the source plays on silently until Reclaim has counted the
    // fade down.
    alSourcef(voice.source, AL_GAIN, 0);
    voice.state = Voice::State::Fading;
    voice.fadeLeft = kFadeSeconds;
}

// Meant for a sound that ends by itself: a looping source keeps playing, and its voice would not
// come free.
void SoundDevice::PlayOut(int index) { voices_[index].state = Voice::State::PlayingOut; }

void SoundDevice::Run(float seconds) {
    // Recorded first, so that a voice's last stretch is rendered before it is stopped.
    if (IsLoopback()) Record(seconds);
    for (Voice& voice : voices_) Reclaim(voice, seconds);
}

void SoundDevice::Reclaim(Voice& voice, float seconds) {
    if (voice.state == Voice::State::Fading) {
        voice.fadeLeft -= seconds;
        if (voice.fadeLeft > 0) return;
    } else if (voice.state == Voice::State::PlayingOut) {
        // If the query fails this value stays, and the voice is freed.
        ALint state = AL_STOPPED;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) return;
    } else {
        // A lent voice stays the caller's even after its sound has ended.
        return;
    }
    alSourceStop(voice.source);
    voice.state = Voice::State::Free;
}

void SoundDevice::Record(float seconds) {
    // The fraction of a frame is carried over, so that short steps do not drift: 1/64 s at 44100
    // is 689.0625 frames, of which 689 are rendered and 0.0625 stays owed. Rounding up leaves a
    // small debt the other way, taken off the next step.
    framesOwed_ += static_cast<double>(seconds) * loopbackRate_;
    const int frames = RoundToInt(framesOwed_);
    if (frames <= 0) return;
    framesOwed_ -= frames;
    recording_.resize(recording_.size() + 2 * frames);
    alcRenderSamplesSOFT(library_->device, &*(recording_.end() - 2 * frames), frames);
}

void SoundDevice::SetSuspended(bool suspended) {
    // A loopback advances only when Record renders, so there is nothing to pause.
    if (IsLoopback()) return;
    suspended ? alcDevicePauseSOFT(library_->device) : alcDeviceResumeSOFT(library_->device);
}
