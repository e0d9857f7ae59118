#include "content/vehicles/VehicleAudio.h"

#include "content/vehicles/VehicleBuilder.h"
#include "engine/storage/Resources.h"
#include "vehicle/Scripts/Vehicle/Motra_Audio.h"

namespace {

/// Its pitch is proportional to the engine's speed, so layers that overlap are in unison.
Motra_Audio::EngineSound Layer(EngineVoice voice, const EngineLayer& clips, float minRpm, float maxRpm, float volume) {
    Motra_Audio::EngineSound layer;
    layer.audioClipOn = Resources::Load<SoundClip>("Sounds/" + EngineClipName(voice, clips, true));
    layer.audioClipOff = Resources::Load<SoundClip>("Sounds/" + EngineClipName(voice, clips, false));
    layer.minRPM = minRpm;
    layer.maxRPM = maxRpm;
    layer.minPitch = minRpm / clips.rpm;
    layer.maxPitch = maxRpm / clips.rpm;
    layer.maxVolume = volume;
    layer.maxDistance = 120;
    return layer;
}

/// A layer comes back at full volume just past the end of its band. So only the idle band ends where the engine can
/// go, and there it makes the bark of pulling away.
std::vector<Motra_Audio::EngineSound> EngineLayers(EngineVoice voice, float maxRpm) {
    return {Layer(voice, kLowLayer, 600, maxRpm * 1.08f, 0.55f),
            Layer(voice, kMediumLayer, 2200, maxRpm * 1.25f, 0.55f),
            Layer(voice, kHighLayer, 4200, maxRpm * 1.6f, 0.75f),  //
            Layer(voice, kIdleLayer, 0, 1500, 0.45f)};
}

/// The default ranges of these two end about where the chase camera is.
void CarryToTheCamera(Motra_Audio::Emitter& emitter, float volume) {
    emitter.minDistance = 6;
    emitter.maxDistance = 35;
    emitter.maxVolume = volume;
}

}  // namespace

void AddAudio(const VehicleBuild& build) {
    Motra_Audio& audio = build.AddModule<Motra_Audio>();
    audio.ApplyDefaults();
    audio.engineSounds = EngineLayers(build.setup.engine.voice, build.setup.engine.maxRpm);
    audio.windSound.maxVolume = 1;
    CarryToTheCamera(audio.gearboxSound, 0.4f);
    CarryToTheCamera(audio.blowSound, 0.55f);
}
