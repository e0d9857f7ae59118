/*
 * Turns tyre slip into skidmarks, heat and sound. Marks and sound grow with the slip beyond the
 * ground's own threshold and need a moving car, so wheels spinning under a standing one leave no
 * trail and fade to silence. Heat follows isSkidding instead.
 */
#include "vehicle/Scripts/Audio/Motra_AudioSource.h"
#include "vehicle/Scripts/Manager/Motra_SkidmarksManager.h"
#include "vehicle/Scripts/Others/Motra_Math.h"
#include "vehicle/Scripts/Vehicle/Motra_Audio.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

constexpr float WHEEL_TEMPERATURE_INCREASE_RATE = 10, WHEEL_TEMPERATURE_DECREASE_RATE = 1.5f;  // °C/s
constexpr float MIN_WHEEL_TEMPERATURE = 20, MAX_WHEEL_TEMPERATURE = 125;
constexpr float SKID_VOLUME_THRESHOLD = 0.02f, MIN_AUDIO_VOLUME_TO_STOP = 0.05f;

bool IsMoving(const Body& body) { return Length(body.Velocity()) > 0.1f; }

}  // namespace

void Motra_WheelCollider::LaySkidmark(const Ground& ground) {
    if (TotalSlip() <= ground.slip || !isGrounded || !IsMoving(Car().Rigid())) {
        // -1 breaks the trail, so the next mark starts a new one instead of joining across the
        // gap.
        lastSkidmark = -1;
        return;
    }
    const Vec3 afterThisStep = wheelHit.point + Car().Rigid().Velocity() * Clock::FrameTime();
    lastSkidmark = Motra_SkidmarksManager::Instance().AddSkidMark(
        afterThisStep, wheelHit.normal, TotalSlip() - ground.slip, width, lastSkidmark, groundIndex);
}

void Motra_WheelCollider::UpdateTemperature() {
    // Cooling never stops, so a skid warms the tyre only above a slip of 0.15. At slip 0.5 the
    // gain is 10 * 0.5 - 1.5 = 3.5 °C/s.
    const float heating = isSkidding ? WHEEL_TEMPERATURE_INCREASE_RATE * TotalSlip() : 0;
    totalWheelTemp = Clamp(totalWheelTemp + (heating - WHEEL_TEMPERATURE_DECREASE_RATE) * Clock::FrameTime(),
                           MIN_WHEEL_TEMPERATURE, MAX_WHEEL_TEMPERATURE);
}

void Motra_WheelCollider::CreateAudioSource() {
    // Repeated calls keep the first source, and without a car none is made.
    if (skidAudioSource_ || !CarController()) return;
    skidAudioSource_ = &Motra_AudioSource::NewAudioSource(
        Car().Object(), "Skid Sound AudioSource",
        {.minDistance = 3, .maxDistance = 50, .volume = 0, .loop = true, .playNow = true});
    if (const Motra_Audio* audio = Car().Audio()) {
        skidAudioSource_->group = audio->audioMixer;
        skidAudioSource_->Object().SetParent(&Motra_AudioSource::SourceHolder(audio->Object()));
    }
}

void Motra_WheelCollider::PlaySkidSound(const Ground& ground) {
    SoundSource& source = *skidAudioSource_;
    const bool skidding = TotalSlip() > ground.slip;
    if (skidding) {
        source.clip = ground.groundSound;
        if (!source.IsPlaying()) source.Play();
    }

    const bool heard = skidding && IsMoving(Car().Rigid());
    EaseTo(source.volume, heard ? ground.volume * Clamp01(TotalSlip() - ground.slip) : 0, 10);
    EaseTo(source.pitch, heard ? Lerp(0.7f, 1, TotalSlip() - ground.slip) : 1, 10);
    // Waits until the fade is nearly done, so the sound isn't cut off at full volume.
    if (!skidding && source.volume <= MIN_AUDIO_VOLUME_TO_STOP && source.IsPlaying()) source.Stop();
    if (source.volume < SKID_VOLUME_THRESHOLD) source.volume = 0;
}
