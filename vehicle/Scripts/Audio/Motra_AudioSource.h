#pragma once

#include <string>

#include "engine/audio/SoundSource.h"

/// Makes sound sources, gathered under one child of the object they belong to.
namespace Motra_AudioSource {

struct Options {
    Shared<SoundGroup> audioMixer{};
    float minDistance = 0, maxDistance = 0;  ///< m; with both 0 the sound has no place
    float volume = 1;
    Shared<SoundClip> audioClip{};
    bool loop = false;
    bool playNow = false;
    bool destroyAfterFinished = false;
};

/// The child that gathers them, made if it is missing.
SceneObject& SourceHolder(SceneObject& owner);
SoundSource& NewAudioSource(SceneObject& owner, std::string audioName, const Options& options);
void NewHighPassFilter(SoundSource* source, float frequency, float level);
void NewLowPassFilter(SoundSource* source, float frequency);

}  // namespace Motra_AudioSource
