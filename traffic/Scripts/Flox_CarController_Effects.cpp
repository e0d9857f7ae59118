/*
 * Turns a car's driving state into what is seen and heard: wheel models, lamps, flares, engine
 * loops, horn and paint. Optimization sets wheelAligning, lighting and sounding to one shared
 * answer, and WheelAlign, VehicleLights and Audio read it, so beyond the chosen distance the
 * models stay unaligned, the lamps go dark and the sources stop. VehicleLights asks
 * TargetIntensity for a goal, lets Lighting fade towards it, and only then calls LensFlare, which
 * reads the faded value. CreateEffects has to come before Audio, which skips sources that are
 * null.
 */
#include "engine/audio/SoundSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Wheel.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "traffic/Scripts/Flox.h"
#include "traffic/Scripts/Flox_CarController.h"

namespace {

constexpr float kPatience = 10;  // s behind a dawdler before the horn

// Changes nothing if the renderer or material is missing, the property name is empty, or the name
// is none of the three compared here.
void SetMaterialColor(MeshRenderer* renderer, int index, std::string_view property, Color color) {
    const Shared<Material> material = renderer && !property.empty() ? renderer->OwnMaterial(index) : nullptr;
    if (!material) return;
    if (property == "_EmissionColor") material->emission = color;
    if (property == "_Color" || property == "_BaseColor") material->color = color;
}

/// Any colour can come up, but as in a real street most are greys or deep tones and few are garish.
Color RandomPaint() {
    RandomSource& random = Random();
    const float hue = random.Value(), a = random.Value(), b = random.Value();
    // Four in ten come out nearly grey, and the square root brightens them: b = 0.25 gives a value
    // of 0.5.
    if (random.Chance(0.4f)) return Color::FromHsv(hue, 0.08f * a, std::sqrt(b));
    // The cube root strengthens the colour, 0.125 becoming 0.5, while the mean of two draws makes
    // middling brightness the likeliest.
    return Color::FromHsv(hue, std::cbrt(a), (b + random.Value()) / 2);
}

}  // namespace

void Flox_CarController::CreateEffects() {
    const auto sourceFor = [this](const Shared<SoundClip>& clip, float volume, bool endless) {
        // A missing clip gives a null source, so users of these three fields must check before
        // playing.
        return clip ? &Flox::NewAudioSource(Object(), {}, std::string(clip->Name()), minAudioRadius, maxAudioRadius,
                                            volume, clip, endless, endless)
                    : nullptr;
    };
    // The engine loops start silent because Audio sets their volume; the horn's 0.5 is not changed
    // there.
    engineSoundOnSource = sourceFor(engineSoundOn, 0, true);
    engineSoundOffSource = sourceFor(engineSoundOff, 0, true);
    hornSource = sourceFor(horn, 0.5f, false);

    // Fills only the flares left empty, so one assigned beforehand is kept.
    for (Lights& lamp : lights)
        if (lamp.light && !lamp.flare) lamp.flare = lamp.light->Object().Get<::LensFlare>();
}

void Flox_CarController::WheelAlign() {
    if (!wheelAligning) return;
    for (const Wheel& wheel : wheels)
        if (wheel.wheelModel && wheel.wheelCollider) wheel.wheelModel->SetPose(wheel.wheelCollider->HubPose());
}

void Flox_CarController::VehicleLights() {
    for (const Lights& lamp : lights) {
        if (!lamp.light) continue;
        Lighting(lamp, lighting ? TargetIntensity(lamp) : 0);
        if (lamp.flare) LensFlare(lamp);
    }
    // The blink clock stands still while lighting is off. It runs whether or not a car signals, so
    // an indicator may start in the middle of its half second on or half second off.
    if (!lighting) return;
    indicatorTimer += Clock::FrameTime();
    if (indicatorTimer > 1) indicatorTimer = 0;
}

float Flox_CarController::TargetIntensity(const Lights& lamp) const {
    const float blink = indicatorTimer < 0.5f ? lamp.intensity : 0;
    switch (lamp.lightType) {
        case LightType::Brake:
            // Braking at exactly 0.25 does not count yet. At night the lamp then falls back to a
            // faint 0.2 instead of going out.
            if (brakeInput > 0.25f) return lamp.intensity;
            return isNight ? 0.2f : 0;
        // A crashed car blinks on both sides, whichever way it meant to turn; both share one timer
        // and so flash together.
        case LightType::Indicator_L: return crashed || willTurnLeft ? blink : 0;
        case LightType::Indicator_R: return crashed || willTurnRight ? blink : 0;
        case LightType::Headlight: return isNight ? lamp.intensity : 0;
    }
    return 0;
}

void Flox_CarController::Lighting(const Lights& lamp, float target) {
    Light& light = *lamp.light;
    // Closes a share of the gap each frame: with smoothness 20 and a frame of 0.02 s the share is
    // 0.4, so a lamp going from 0 to 1 reaches 0.4, then 0.64. With lighting off it drops to 0
    // without a fade.
    float intensity = lighting ? Lerp(light.intensity, target, Clock::FrameTime() * lamp.smoothness) : 0;
    // Only a fading lamp goes out, or at a high frame rate a dim one would never come on.
    if (intensity < 0.05f && target < 0.05f) intensity = 0;
    // The exchange stores the new intensity and returns the old one, so a lamp that has settled
    // costs no material write.
    if (std::exchange(light.intensity, intensity) != intensity)
        SetMaterialColor(lamp.meshRenderer, lamp.materialIndex, lamp.shaderKeyword, light.color.Scaled(intensity));
}

void Flox_CarController::LensFlare(const Lights& lamp) {
    const Camera* camera = MainCam();
    if (!camera) return;
    lamp.flare->intensity = lamp.light->intensity * lamp.flareIntensity;
    if (lamp.flare->intensity == 0) return;

    const SceneObject& source = lamp.light->Object();
    const Vec3 toCamera = camera->Object().Position() - source.Position();
    const float angle = Angle(source.Forward(), toCamera);
    // Weakens with distance and angle: at 20 m and an angle of 50 the factor is 10 / 20 * (1 - 150
    // / 500) / 2 = 0.175. The max keeps wide angles from making it negative.
    if (!NearlyEqual(angle, 0)) lamp.flare->intensity *= 10 / Length(toCamera) * std::max(0.f, 1 - 3 * angle / 500) / 2;
}

void Flox_CarController::Optimization() {
    const Camera* camera = MainCam();
    // With no camera to measure from, the three flags keep their last values.
    if (optimization && !camera) return;
    // The order of the test matters: with optimization off the camera may be null and must not be
    // read. A car exactly at distanceForLOD still counts as near.
    wheelAligning = lighting = sounding =
        !optimization || LengthSquared(camera->Object().Position() - Object().Position()) <= Square(distanceForLOD);
}

void Flox_CarController::Audio() {
    if (!sounding) {
        for (SoundSource* source : {engineSoundOnSource, engineSoundOffSource, hornSource})
            if (source && source->IsPlaying()) source->Stop();
        return;
    }
    // The two engine loops cross over: a throttle of 0.3 loads the first with 0.3 and the second
    // with 0.7. A stopped engine is muted but its loops play on, and loops stopped by distance
    // start again here.
    const auto sound = [this](SoundSource* source, float load) {
        if (!source) return;
        source->volume = engineRunning ? Lerp(minAudioVolume, maxAudioVolume, load) : 0;
        source->pitch = engineRunning ? Lerp(minAudioPitch, maxAudioPitch, currentEngineRPM / maxEngineRPM) : 0;
        if (!source->IsPlaying()) source->Play();
    };
    sound(engineSoundOnSource, throttleInput);
    sound(engineSoundOffSource, 1 - throttleInput);
    Honk();
}

void Flox_CarController::Honk() {
    const Flox_CarController* ahead = raycastedVehicle;
    const bool heldUp = ahead && !ahead->stoppedForReason && ahead->currentSpeed < 10;
    // A single frame without a slow car ahead throws the whole wait away. Audio does not get here
    // while sounding is off, so the count then stands still.
    waitForHorn = heldUp ? waitForHorn + Clock::FrameTime() : 0;
    if (waitForHorn <= kPatience || !hornSource || hornSource->IsPlaying()) return;
    // Counting starts afresh, so a car that stays held up must wait out kPatience again before the
    // next honk.
    waitForHorn = 0;
    hornSource->Play();
}

void Flox_CarController::PaintBody() {
    // Clear means not painted yet. The drawn colour is kept, so later calls repaint the same one.
    if (syncedBodyColor == Colors::clear) syncedBodyColor = RandomPaint();
    for (const Paint& paint : paints)
        SetMaterialColor(paint.meshRenderer, paint.materialIndex, paint.colorString, syncedBodyColor);
}

void Flox_CarController::ApplyReceivedColor(Color color) {
    if (color == syncedBodyColor) return;
    syncedBodyColor = color;
    // The colour is kept even when there is nothing to paint.
    if (!paints.empty()) PaintBody();
}
