/*
 * Opens the speakers, and passes the volume and the pause on to the sound system, which holds
 * them.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"

void Mixer::OpenSpeakers() {
    // The old device goes first: its end clears the current OpenAL context, which would otherwise
    // be the new device's.
    Service<SoundSystem>().SetDevice(nullptr);
    Service<SoundSystem>().SetDevice(SoundDevice::OpenSpeakers());
    if (!HasSpeakers()) Log::Warning("No sound device was found; the game will be silent.");
}

bool Mixer::HasSpeakers() {
    const SoundSystem* system = Services::Existing<SoundSystem>();
    // A loopback device only records, so it does not count.
    return system && system->Device() && !system->Device()->IsLoopback();
}

float Mixer::Volume() { return Service<SoundSystem>().volume; }
void Mixer::SetVolume(float volume) { Service<SoundSystem>().volume = Clamp01(volume); }
bool Mixer::IsPaused() { return Service<SoundSystem>().paused; }
void Mixer::SetPaused(bool paused) { Service<SoundSystem>().paused = paused; }
