#pragma once

/// The controls over all sound. Sources play and finish alike with or without a device to hear them on.
namespace Mixer {

/// The most sounds that are heard at once; the quietest give way.
inline constexpr int kVoices = 32;

/// Without a sound device this warns, and the game is silent.
void OpenSpeakers();
bool HasSpeakers();

/// The listener's volume, 0..1.
float Volume();
void SetVolume(float volume);

/// Holds every source where it is, but for those that ignore the pause. The time scale does not affect sound.
bool IsPaused();
void SetPaused(bool paused);

}  // namespace Mixer
