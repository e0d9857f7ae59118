/*
 * Enabled listeners queue up in the SoundSystem, where the last one hears, and an app pause
 * suspends the open device, if any.
 */
#include "engine/audio/SoundListener.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/Services.h"

void SoundListener::OnEnable() { Service<SoundSystem>().listeners.push_back(this); }
void SoundListener::OnDisable() { std::erase(Service<SoundSystem>().listeners, this); }

void SoundListener::OnAppPause(bool paused) {
    if (SoundDevice* device = Service<SoundSystem>().Device()) device->SetSuspended(paused);
}
