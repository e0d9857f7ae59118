/*
 * Starts and stops the playbacks of one source and lists it with the SoundSystem, which from then
 * on advances their time and lends them voices.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/Services.h"

void SoundSource::OnEnable() {
    playing_ = IsPlaying();
    if (playOnEnable) Play();
}

void SoundSource::Play() {
    if (!clip || !IsRunning()) return;
    SoundSystem& system = Service<SoundSystem>();
    // The voice must go back before the playback is overwritten, or its number would be lost.
    system.Silence(playback_);
    playback_ = {.clip = clip};
    playing_ = true;
    system.Add(*this);
}

void SoundSource::PlayOnce(Shared<SoundClip> extra, float volumeScale) {
    if (!extra || !IsRunning()) return;
    extras_.push_back({.clip = std::move(extra), .volumeScale = volumeScale});
    Service<SoundSystem>().Add(*this);
}

void SoundSource::Stop() {
    if (listed_) Service<SoundSystem>().Remove(*this);
    playback_ = {};
    extras_.clear();
    playing_ = false;
}
