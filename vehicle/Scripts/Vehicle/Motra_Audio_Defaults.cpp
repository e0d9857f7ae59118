/*
 * Fills the sound records from the package's settings: the mixer, the clips of each effect and
 * four engine layers with overlapping bands of engine speed. Clips are shared with the settings.
 */
#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Vehicle/Motra_Audio.h"

void Motra_Audio::ApplyDefaults() {
    const Motra_Settings& settings = MotraSettings();
    audioMixer = settings.audioMixer;

    // The member starts with four blank layers, and a second call would find the four of the
    // first; without this the new ones would be added behind them.
    engineSounds.clear();
    // Both pairs run from the low end of the band to the high end. The distance of 120 replaces
    // the 200 that the constructor of the layer sets.
    const auto addLayer = [this](Shared<SoundClip> on, Shared<SoundClip> off, Vec2 rpm, Vec2 pitch, float volume) {
        EngineSound& layer = engineSounds.emplace_back();
        layer.audioClipOn = std::move(on);
        layer.audioClipOff = std::move(off);
        layer.minRPM = rpm[0];
        layer.maxRPM = rpm[1];
        layer.minPitch = pitch[0];
        layer.maxPitch = pitch[1];
        layer.maxVolume = volume;
        layer.maxDistance = 120;
    };
    // At 3000 rpm both this band and the next hold the engine speed, and at 6000 the medium and
    // the high one do, so one layer can take over from another without a gap.
    addLayer(settings.engineLowClipOn, settings.engineLowClipOff, {0, 4000}, {0.85f, 1.45f}, 0.6f);
    addLayer(settings.engineMedClipOn, settings.engineMedClipOff, {2000, 7000}, {0.85f, 1.75f}, 0.65f);
    addLayer(settings.engineHighClipOn, settings.engineHighClipOff, {5000, 8000}, {0.9f, 1.3f}, 0.7f);
    addLayer(settings.engineIdleClipOn, settings.engineIdleClipOff, {0, 1200}, {0.55f, 1.55f}, 0.6f);

    // From here on only clips are set; places, distances and volumes stay as they are in the
    // records.
    engineStart.audioClips = settings.engineStartClip;
    gearboxSound.audioClips = settings.gearClips;
    crashSound.audioClips = settings.crashClips;
    reverseSound.audioClips = settings.reversingClip;
    windSound.audioClips = settings.windClip;
    brakeSound.audioClips = settings.brakeClip;
    nosSound.audioClips = settings.NOSClip;
    exhaustFlameSound.audioClips = settings.exhaustFlameClips;
    turboSound.audioClips = settings.turboClip;
    blowSound.audioClips = settings.blowoutClip;
    wheelDeflateSound.audioClips = settings.wheelDeflateClip;
    wheelInflateSound.audioClips = settings.wheelInflateClip;
    wheelFlatSound.audioClips = settings.wheelFlatClip;
}
