/*
 * Builds sound sources from a set of options under a common holder object, and sets filters on
 * existing ones. The holder is found by its name, so renaming it makes the next call add another.
 */
#include "vehicle/Scripts/Audio/Motra_AudioSource.h"

#include "engine/scene/SceneObject.h"

SceneObject& Motra_AudioSource::SourceHolder(SceneObject& owner) {
    constexpr const char* kName = "All Audio Sources";
    SceneObject* holder = owner.FindChild(kName);
    return holder ? *holder : owner.AddChild(kName);
}

SoundSource& Motra_AudioSource::NewAudioSource(SceneObject& owner, std::string audioName, const Options& options) {
    SceneObject& object = SourceHolder(owner).AddChild(std::move(audioName));
    // Placed at the owner's pose, wherever the holder itself may be.
    object.SetPose(owner.WorldPose());
    // Removal is timed by the clip's length from now on; without a clip the delay is 0.
    if (options.destroyAfterFinished) Destroy(&object, options.audioClip ? options.audioClip->Length() : 0);

    return object.Add<SoundSource>([&](SoundSource& source) {
        source.group = options.audioMixer;
        source.minDistance = options.minDistance;
        source.maxDistance = options.maxDistance;
        source.volume = options.volume;
        source.clip = options.audioClip;
        source.loop = options.loop;
        source.doppler = 0.5f;
        // 0 plays the sound flat, and 1 places it in the scene.
        source.spatialBlend = options.minDistance == 0 && options.maxDistance == 0 ? 0 : 1;
        source.playOnEnable = options.playNow;
    });
}

void Motra_AudioSource::NewHighPassFilter(SoundSource* source, float frequency, float level) {
    if (!source) return;
    source->highPassCutoff = frequency;
    source->highPassResonance = level;
}

void Motra_AudioSource::NewLowPassFilter(SoundSource* source, float frequency) {
    if (source) source->lowPassCutoff = frequency;
}
