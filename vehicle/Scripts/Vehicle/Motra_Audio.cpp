/*
 * Turns the vehicle's state into sound once a frame and plays a crash on collisions. Continuous
 * sounds go through Looping, which makes a source on first use and keeps it running while Sustain
 * or LerpSource sets its volume. Trigger reuses one source for sounds that must not restart while
 * they play, and PlayOnce makes a fresh source that removes itself. New sources come from
 * NewSource and sit under one holder object, whose active state follows this component's.
 */
#include "vehicle/Scripts/Vehicle/Motra_Audio.h"

#include "engine/core/Random.h"
#include "engine/physics/Wheel.h"
#include "vehicle/Scripts/Vehicle/Motra_Axle.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Engine.h"
#include "vehicle/Scripts/Vehicle/Motra_Exhausts.h"
#include "vehicle/Scripts/Vehicle/Motra_Gearbox.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

constexpr float kFloor = 0.04f;  ///< a volume or a pitch below this is 0

// Cuts off the tail that smoothing leaves, so that a fading sound reaches exact silence.
float Floored(float value) { return value < kFloor ? 0 : value; }

// The two overloads let Trigger serve records that hold one clip and records that hold a list.
Shared<SoundClip> Pick(const Shared<SoundClip>& clip) { return clip; }
Shared<SoundClip> Pick(const std::vector<Shared<SoundClip>>& clips) {
    return clips.empty() ? nullptr : clips[Random().Int(0, std::ssize(clips))];
}

void StopIfMade(const Ref<SoundSource>& source) {
    if (source) source->Stop();
}

}  // namespace

float Motra_Audio::EngineSound::VolumeAt(float rpm) const {
    constexpr float kFadeOutRpm = 500;
    if (rpm > maxRPM) return Clamp01(1 - (rpm - maxRPM) / kFadeOutRpm) * maxVolume;
    // A parabola with its peak midway through the layer's range and zero at both ends, so
    // neighbouring layers can blend. For 1000 to 5000 rpm, 3000 gives the full maxVolume and 2000
    // gives 1 - 0.5² = 0.75 of it.
    return (1 - Square(2 * InverseLerp(minRPM, maxRPM, rpm) - 1)) * maxVolume;
}

float Motra_Audio::EngineSound::PitchAt(float rpm) const {
    return rpm > maxRPM ? maxPitch : Lerp(minPitch, maxPitch, InverseLerp(minRPM, maxRPM, rpm));
}

void Motra_Audio::FileInto(Motra_CarController& car) { car.Audio.Set(this); }

void Motra_Audio::OnCreate() {
    Base::OnCreate();
    // Brings the holder into line at once for a component that is created disabled.
    SetSourcesActive(IsEnabled());
}

void Motra_Audio::OnEnable() {
    Base::OnEnable();
    SetSourcesActive(true);
}

void Motra_Audio::OnDisable() {
    Base::OnDisable();
    SetSourcesActive(false);
}

/// Switching their common parent covers every source whenever it is made, and leaves each one's own state alone.
void Motra_Audio::SetSourcesActive(bool active) { Motra_AudioSource::SourceHolder(Object()).SetActive(active); }

void Motra_Audio::OnFrame() {
    if (Car().Engine()) Engine();
    if (Car().Gearbox()) Gearbox();
    Brakes();
    FlatTyre();
    Exhaust();
    Wind();
}

void Motra_Audio::Engine() {
    if (Car().Engine()->engineStarting) Trigger(engineStart, false);
    for (EngineSound& layer : engineSounds) EngineLayer(layer);
    Turbo();
}

// A layer has one recording under load and one off it, at the same pitch. The throttle divides the
// volume between them: 0.7 gives 70% to the first and 30% to the second.
void Motra_Audio::EngineLayer(EngineSound& layer) {
    const float rpm = Car().engineRPM, throttle = Car().throttleInput_V;
    const float volume = layer.VolumeAt(rpm), pitch = layer.PitchAt(rpm);
    LerpSource(Looping(layer, layer.audioClipOn, layer.audioSourceOn), throttle * volume, pitch);
    LerpSource(Looping(layer, layer.audioClipOff, layer.audioSourceOff), (1 - throttle) * volume, pitch);
}

void Motra_Audio::LerpSource(SoundSource* src, float targetVol, float targetPitch) {
    constexpr float kVolumeResponse = 80, kPitchResponse = 60;  // 1/s
    if (!src || !src->clip) return;
    // Moves a share of the remaining way per frame; at 100 frames a second that is 0.01 * 80 = 0.8
    // for the volume and 0.6 for the pitch.
    src->volume = Floored(Lerp(src->volume, Floored(targetVol), Clock::FrameTime() * kVolumeResponse));
    src->pitch = Floored(Lerp(src->pitch, Floored(targetPitch), Clock::FrameTime() * kPitchResponse));
}

void Motra_Audio::DisableEngineSounds() {
    // The list is emptied as well as its sources destroyed, or EngineLayer would make them again
    // on the next frame.
    for (const EngineSound& layer : std::exchange(engineSounds, {}))
        for (const Ref<SoundSource>& source : {layer.audioSourceOn, layer.audioSourceOff})
            if (source) Destroy(&source->Object());
}

void Motra_Audio::Turbo() {
    const Motra_Engine& engine = *Car().Engine();
    // Without a turbo no source is made, but one that exists is still updated, so that its volume
    // follows the pressure down.
    if (!engine.turboCharged && !turboSound.audioSource) return;
    Sustain(turboSound, InverseLerp(0, engine.maxTurboChargePsi, engine.turboChargePsi));
    if (engine.turboBlowOut) Trigger(blowSound, false);
}

void Motra_Audio::Gearbox() {
    constexpr float kFullWhineKmh = 40;
    // The exchange stores the new gear as it compares, so one change of gear plays one sound.
    if (std::exchange(lastGear, Car().currentGear) != Car().currentGear)
        PlayOnce(gearboxSound, Pick(gearboxSound.audioClips));

    // Speed is negative in reverse: -20 km/h gives half the volume and a pitch midway between the
    // two limits.
    const float backwards = Clamp01(-Car().speed / kFullWhineKmh);
    Sustain(reverseSound, backwards);
    if (reverseSound.audioSource)
        reverseSound.audioSource->pitch = Floored(Lerp(reverseSound.minPitch, reverseSound.maxPitch, backwards));
}

void Motra_Audio::Brakes() {
    constexpr float kFullSoundRpm = 50;
    const Motra_Axle* axle = Car().FrontAxle();
    if (!axle) return Sustain(brakeSound, 0);

    float meanTorque = 0, meanRpm = 0;
    for (const Motra_WheelCollider* module : axle->Wheels()) {
        const Wheel* wheel = module ? module->WheelCollider() : nullptr;
        if (!wheel) return Sustain(brakeSound, 0);
        // Each wheel adds half of its value, which makes these sums the means for an axle with two
        // wheels.
        meanTorque += wheel->brakeTorque / 2;
        meanRpm += std::abs(wheel->Rpm()) / 2;
    }
    // A product, so the sound needs both brake torque and turning wheels; a vehicle held still on
    // its brakes is silent.
    Sustain(brakeSound, InverseLerp(0, axle->maxBrakeTorque, meanTorque) * Clamp01(meanRpm / kFullSoundRpm));
}

void Motra_Audio::FlatTyre() {
    constexpr float kFullSoundRpm = 1000;
    const auto isFlat = [](const Ref<Motra_WheelCollider>& wheel) { return wheel && wheel->deflated; };
    if (std::ranges::none_of(Car().AllWheelColliders(), isFlat)) return StopIfMade(wheelFlatSound.audioSource);
    // In the air the volume drops to zero but the source keeps running, ready for the landing.
    Sustain(wheelFlatSound, Car().IsGrounded() ? std::abs(Car().tractionWheelRPM2EngineRPM) / kFullSoundRpm : 0);
}

void Motra_Audio::Exhaust() {
    Sustain(nosSound, Car().nosInput_V);
    const Motra_OtherAddons* hub = Car().OtherAddonsManager();
    if (const Motra_Exhausts* exhausts = hub ? hub->Exhausts() : nullptr) Backfire(exhausts->IsPopping());
}

// Called on each frame with an exhaust. Trigger ignores repeats while the loop plays, so the sound
// lasts as long as the popping does.
void Motra_Audio::Backfire(bool popping) {
    if (popping)
        Trigger(exhaustFlameSound, true);
    else
        StopIfMade(exhaustFlameSound.audioSource);
}

void Motra_Audio::Wind() {
    constexpr float kFullWindKmh = 200, kLoudestShare = 0.2f;
    Sustain(windSound, Clamp01(Car().absoluteSpeed() / kFullWindKmh) * kLoudestShare);
}

void Motra_Audio::OnCollision(const Contact& collision) {
    constexpr float kLoudestImpulse = 20000;  // N s
    constexpr size_t kMostCrashes = 5;
    const float share = Clamp01(Length(collision.impulse) / kLoudestImpulse);
    // A knock that would be floored to silence makes no source. With a maxVolume of 1 that is an
    // impulse of up to 800 N s.
    if (share * crashSound.maxVolume <= kFloor) return;
    SoundSource* source = PlayOnce(crashSound, Pick(crashSound.audioClips), share);
    if (!source) return;
    if (!collision.points.empty()) source->Object().SetPosition(collision.points.front().position);
    crashSound.audioSource = source;

    // Crash sources remove themselves when they finish, so empty references are dropped first and
    // the limit counts the ones that are left. A sixth crash then cuts off the oldest.
    std::erase_if(crashAudioSources_, [](const Ref<SoundSource>& crash) { return !crash; });
    crashAudioSources_.push_back(source);
    if (crashAudioSources_.size() <= kMostCrashes) return;
    Destroy(&crashAudioSources_.front()->Object());
    crashAudioSources_.pop_front();
}

SoundSource& Motra_Audio::NewSource(const Emitter& emitter, const Shared<SoundClip>& clip,
                                    Motra_AudioSource::Options options) {
    // Callers choose volume, looping and self-removal; the mixer, distances and clip are filled in
    // here and overwrite whatever they passed.
    options.audioMixer = audioMixer;
    options.minDistance = emitter.minDistance;
    options.maxDistance = emitter.maxDistance;
    options.audioClip = clip;
    SoundSource& source = Motra_AudioSource::NewAudioSource(Object(), clip->Name(), options);
    source.Object().SetLocalPosition(emitter.localPosition);
    return source;
}

// Gives null only if there is neither a clip nor a source. A source that has stopped is started
// again, so callers silence a loop through its volume.
SoundSource* Motra_Audio::Looping(const Emitter& emitter, const Shared<SoundClip>& clip, Ref<SoundSource>& source) {
    // Starts silent, so nothing is heard before the caller has set the real volume.
    if (!source && clip) source = &NewSource(emitter, clip, {.volume = 0, .loop = true});
    if (source && !source->IsPlaying()) source->Play();
    return source;
}

void Motra_Audio::Sustain(Sound& sound, float share) {
    if (SoundSource* source = Looping(sound, sound.audioClips, sound.audioSource))
        source->volume = Floored(sound.maxVolume * Clamp01(share));
}

// Starts the sound unless it is already playing, and picks a clip anew for each start. `loop`
// takes effect only when the source is first made.
template <class Clips>
void Motra_Audio::Trigger(Record<Clips>& sound, bool loop) {
    if (sound.audioSource && sound.audioSource->IsPlaying()) return;
    const Shared<SoundClip> clip = Pick(sound.audioClips);
    if (!clip) return;
    if (!sound.audioSource) sound.audioSource = &NewSource(sound, clip, {.loop = loop});
    sound.audioSource->clip = clip;
    sound.audioSource->volume = Floored(sound.maxVolume);
    sound.audioSource->Play();
}

SoundSource* Motra_Audio::PlayOnce(const Emitter& emitter, const Shared<SoundClip>& clip, float share) {
    // Nothing is played before the component runs, for example for a contact or a gear change
    // during loading.
    if (!clip || !IsRunning()) return nullptr;
    // The source destroys itself after the clip, so a caller that keeps it needs a reference that
    // can become empty, as the crash list does.
    SoundSource& source =
        NewSource(emitter, clip, {.volume = Floored(emitter.maxVolume * share), .destroyAfterFinished = true});
    source.Play();
    return &source;
}
