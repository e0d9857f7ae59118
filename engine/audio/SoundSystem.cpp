/*
 * Once a frame, ranks the playbacks that can be heard, lends the device's voices to the strongest,
 * and moves the time of all listed sources on. Time is kept here and not read from the device, so
 * a sound without a voice, or without a device, still progresses and later starts at the right
 * place. Sources join through Add and leave through Remove or when nothing of theirs plays any
 * more. A voice number is valid only for the current device.
 */
#include "engine/audio/SoundSystem.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundListener.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float kFaintest = 0.002f;     // a gain of -54 dB
constexpr float kHolderBonus = 1.25f;   // so that two sounds of like volume do not trade a voice every frame
constexpr float kSpeedOfSound = 343;    // m/s
constexpr float kTeleportSpeed = 150;   // m/s; anything faster is a jump or a camera cut
constexpr float kDopplerResponse = 12;  // 1/s
constexpr float kFadeStart = 0.7f;      // of the way to the far distance
constexpr float kPanDistance = 2;       // m; nearer sounds move to the middle rather than flip sides

// The two early returns also keep equal distances from dividing by zero. With distances 10 and
// 110, a sound at 100 is 0.9 of the way: linear gives 0.1, logarithmic 10/100 times a closing fade
// of 1/3, about 0.033.
float RollOffGain(const SoundSource& source, float distance) {
    if (distance <= source.minDistance) return 1;
    if (distance >= source.maxDistance) return 0;
    const float way = InverseLerp(source.minDistance, source.maxDistance, distance);
    if (source.rollOff == RollOff::Linear) return 1 - way;
    return source.minDistance / distance * InverseLerp(1, kFadeStart, way);
}

}  // namespace

void SoundSystem::SetDevice(std::unique_ptr<SoundDevice> device) {
    // Voices go back while device_ is still the one that lent them. The playbacks keep their time,
    // so they carry on from there on the next device.
    for (SoundSource* source : sources_) SilenceAll(*source);
    device_ = std::move(device);
}

void SoundSystem::Add(SoundSource& source) {
    // The flag is set and its old value tested in one go, so a source that is added repeatedly is
    // listed once.
    if (!std::exchange(source.listed_, true)) sources_.push_back(&source);
}

void SoundSystem::Remove(SoundSource& source) {
    SilenceAll(source);
    source.listed_ = false;
    std::erase(sources_, &source);
}

void SoundSystem::Silence(Playback& playback) {
    // No null check is needed for the device: voices come only from an open one, and SetDevice
    // takes them back before it changes.
    if (playback.voice) device_->FadeOut(*std::exchange(playback.voice, {}));
}

void SoundSystem::SilenceAll(SoundSource& source) {
    Silence(source.playback_);
    for (Playback& extra : source.extras_) Silence(extra);
    // Forgetting the distance keeps a later return from being taken for movement.
    source.lastDistance_.reset();
}

void SoundSystem::OnLateFrame() {
    const float seconds = Clock::RealFrameTime();
    // A replaced clip ends its playback before voices are assigned, so it cannot claim one. Extras
    // hold clips of their own and play on.
    for (SoundSource* source : sources_) {
        if (source->playback_.clip == source->clip) continue;
        Silence(source->playback_);
        source->playback_ = {};
    }
    // Voices come before time, so a new sound starts at 0 and not one frame in.
    if (device_) AssignVoices(seconds);
    for (SoundSource* source : sources_) Advance(*source, seconds);
    // Advance only clears the flag, since erasing there would upset the loop over sources_.
    std::erase_if(sources_, [](const SoundSource* source) { return !source->listed_; });
}

void SoundSystem::AssignVoices(float seconds) {
    if (!listeners.empty()) ears_ = listeners.back()->Object().WorldPose();
    audible_.clear();
    for (SoundSource* source : sources_) CollectAudible(*source, seconds);

    if (audible_.size() > Mixer::kVoices) {
        const auto losers = audible_.begin() + Mixer::kVoices;
        // This only splits the strongest kVoices from the rest, without sorting either part. The
        // losers return their voices before the loop below asks for new ones.
        std::ranges::nth_element(audible_, losers, std::greater(), &Audible::claim);
        std::for_each(losers, audible_.end(), [this](const Audible& loser) { Silence(*loser.playback); });
        audible_.erase(losers, audible_.end());
    }
    // Start may yield nothing while every voice is taken. The playback then stays without one and
    // asks again next frame, from the time it has reached by then.
    for (const auto& [playback, tuning, claim] : audible_) {
        if (playback->voice)
            device_->Tune(*playback->voice, tuning);
        else
            playback->voice = device_->Start(playback->clip, playback->time, tuning);
    }
    device_->Run(seconds);
}

void SoundSystem::CollectAudible(SoundSource& source, float seconds) {
    const SoundDevice::Tuning tuning = TuningOf(source, seconds);
    // Written as a negation so that a NaN gain is silenced too. Extras can be skipped along with
    // the clip, as their scale is at most 1.
    if (!(tuning.gain >= kFaintest)) return SilenceAll(source);

    // With the mixer and group at volume 1, new flat music of gain 0.01 claims 2.01 and beats a
    // positional sound of gain 1 that holds a voice, at 1.25.
    const auto collect = [&](Playback& playback, bool loop) {
        if (!playback.clip || !IsReadyToStart(playback, loop)) return;
        Audible audible{&playback, tuning};
        audible.tuning.gain *= Clamp01(playback.volumeScale);
        audible.tuning.loop = loop;
        // Music and the interface come before anything in the world.
        audible.claim = audible.tuning.gain * (playback.voice ? kHolderBonus : 1) + (source.spatialBlend > 0 ? 0 : 2);
        audible_.push_back(audible);
    };
    collect(source.playback_, source.loop);
    for (Playback& extra : source.extras_) collect(extra, false);
}

SoundDevice::Tuning SoundSystem::TuningOf(SoundSource& source, float seconds) const {
    SoundDevice::Tuning tuning{.gain = Clamp01(source.volume) * volume * (source.group ? source.group->volume : 1),
                               .pitch = SpeedOf(source),
                               .lowPassCutoff = source.lowPassCutoff,
                               .highPassCutoff = source.highPassCutoff,
                               .highPassResonance = source.highPassResonance};
    // A paused or stopped source gets no gain, so CollectAudible takes its voice while Advance,
    // using the same speed, holds its time.
    if (tuning.pitch == 0) tuning.gain = 0;
    if (tuning.gain >= kFaintest && source.spatialBlend > 0) Place(source, seconds, tuning);
    return tuning;
}

void SoundSystem::Place(SoundSource& source, float seconds, SoundDevice::Tuning& tuning) const {
    const Vec3 offset = ears_.ToLocal(source.Object().Position());
    const float distance = Length(offset), blend = Clamp01(source.spatialBlend);
    tuning.gain *= Lerp(1, RollOffGain(source, distance), blend);
    // A sound 0.5 m directly to the right pans by 0.5 / 2 = 0.25, not fully.
    tuning.pan = offset.x / std::max(distance, kPanDistance) * blend;

    // At 60 frames a second, a step of 2.5 m or more counts as a jump and leaves the speed as it
    // was. The strict comparison also rules out a division by zero in a frame of no length.
    if (!source.lastDistance_) {
        source.recedingSpeed_ = 0;
    } else if (const float moved = distance - *source.lastDistance_; std::abs(moved) < kTeleportSpeed * seconds) {
        // Smoothed over several frames: at 60 a second, the speed moves 0.2 of the way to the new
        // measurement.
        source.recedingSpeed_ = Lerp(source.recedingSpeed_, moved / seconds, kDopplerResponse * seconds);
    }
    source.lastDistance_ = distance;
    // Receding at 34.3 m/s lowers the pitch to 343 / 377.3, about 0.91; approaching makes the
    // speed negative and raises it.
    tuning.pitch *= kSpeedOfSound / (kSpeedOfSound + source.recedingSpeed_ * Clamp01(source.doppler) * blend);
}

/// A loop may come in late rather than stall the frame. A single sound would lose its attack, and a recording must be
/// repeatable, so those are waited for.
bool SoundSystem::IsReadyToStart(const Playback& playback, bool loop) const {
    if (playback.voice || !loop || device_->IsLoopback() || playback.clip->IsReady()) return true;
    // Asked again each frame until the clip is ready; meanwhile Advance moves the time on, so the
    // loop comes in where it would have been.
    playback.clip->Prepare();
    return false;
}

void SoundSystem::Advance(SoundSource& source, float seconds) {
    const double played = seconds * SpeedOf(source);
    const auto advance = [&](Playback& playback, bool loop) {
        if (!playback.clip) return;
        const double length = playback.clip->Length();
        playback.time += played;
        if (playback.time < length) return;
        if (loop && length > 0) {
            // A 2 s loop that reaches 2.04 s goes on at 0.04 s, and a long frame may skip whole
            // rounds. The length check above keeps a zero out of fmod.
            playback.time = std::fmod(playback.time, length);
            return;
        }
        // The voice may not have reached the clip's end yet, so it is left to finish rather than
        // faded. Clearing the playback then forgets its number.
        if (playback.voice) device_->PlayOut(*playback.voice);
        playback = {};
    };
    advance(source.playback_, source.loop);
    for (Playback& extra : source.extras_) advance(extra, false);
    std::erase_if(source.extras_, [](const Playback& extra) { return !extra.clip; });
    source.playing_ = source.IsPlaying();
    source.listed_ = source.playing_ || !source.extras_.empty();
    if (!source.listed_) source.lastDistance_.reset();
}

// Shared by TuningOf and Advance so that sound and time agree. Zero and negative pitches give 0,
// and a pitch of 10 is held to 8.
float SoundSystem::SpeedOf(const SoundSource& source) const {
    constexpr float kFastest = 8;
    return source.pitch > 0 && (!paused || source.ignorePause) ? std::min(source.pitch, kFastest) : 0;
}
