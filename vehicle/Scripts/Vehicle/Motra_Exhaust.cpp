/*
 * Drives the smoke, flame, light and lens flare of one exhaust pipe from the vehicle's throttle,
 * nitrous, revs and speed. The first frame looks up the parts, and only the smoke emitter is
 * required. Each later frame runs smoke, then flame, then flare. The flare comes last because it
 * reads the light intensity that the flame has just set.
 */
#include "vehicle/Scripts/Vehicle/Motra_Exhaust.h"

#include "engine/core/Log.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleEmitter.h"
#include "vehicle/Scripts/Others/Motra_Glare.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Engine.h"

namespace {

constexpr float kFastestSmoking = 25;  // km/h
constexpr float kLiftedThrottle = 0.25f;
constexpr float kLowestBackfireRpm = 5000, kHighestBackfireRpm = 5500;
constexpr float kLongestBackfire = 0.5f;  // s
constexpr float kBrightestFlame = 3;

}  // namespace

void Motra_Exhaust::OnFirstFrame() {
    particle_ = Object().Get<ParticleEmitter>();
    if (!particle_) {
        Log::Error("No ParticleSystem found on this exhaust named {}, disabling this script!", Object().name);
        SetEnabled(false);
        return;
    }
    if (flame) flameLight_ = flame->Object().GetInChildren<Light>();
    if (flameLight_) flameLight_->importance = Light::Importance::Low;
    lensFlare_ = Object().GetInChildren<LensFlare>();
}

void Motra_Exhaust::OnFrame() {
    if (!particle_) return;
    const Motra_Engine* engine = Car().Engine();
    const bool running = engine && engine->engineRunning;
    Smoke(running);
    Flame(running);
    if (lensFlare_) LensFlare_Pipeline();
}

void Motra_Exhaust::Smoke(bool engineRunning) {
    ParticleEmitter& smoke = *particle_;
    smoke.emitting = engineRunning && Car().absoluteSpeed() <= kFastestSmoking;
    if (!smoke.emitting) return;
    const float throttle = Car().throttleInput_V;
    // At the default limits of 5 and 20, half throttle gives 10, while a throttle of 0.1 would
    // give 2 and is raised to 5.
    smoke.rate = Clamp(maxEmission * throttle, minEmission, maxEmission);
    smoke.startSpeed = Clamp(maxSpeed * throttle, minSpeed, maxSpeed);
    smoke.startSize = Clamp(maxSize * throttle, minSize, maxSize);
}

void Motra_Exhaust::Flame(bool engineRunning) {
    // Pressing the throttle rearms the backfire. This must come before `IsBackfiring` reads the
    // time.
    if (Car().throttleInput_V >= kLiftedThrottle) flameTime = 0;
    const bool boosting = Car().nosInput_V >= 0.75f;
    popping = engineRunning && (boosting || IsBackfiring());
    if (flame) flame->emitting = popping;
    // A new random strength in each frame, from 0.75 to 3, makes the light flicker. Setting it to
    // 0 also puts out the lens flare.
    if (flameLight_) flameLight_->intensity = popping ? Random().Range(0.25f, 1) * kBrightestFlame : 0;
    if (!popping) return;

    // Counts only while the flame burns, and nitrous counts too, so a boost with the throttle
    // lifted uses up the time for a backfire.
    flameTime += Clock::FrameTime();
    const Color color = boosting ? boostFlameColor : flameColor;
    if (flame) flame->startColor = color;
    if (flameLight_) flameLight_->color = color;
}

bool Motra_Exhaust::IsBackfiring() const {
    const Motra_CarController& car = Car();
    // Once the time passes half a second the backfire ends, and it stays off until the throttle is
    // pressed again.
    return flameOnCutOff && car.engineRPM >= kLowestBackfireRpm && car.engineRPM <= kHighestBackfireRpm &&
           car.throttleInput_V <= kLiftedThrottle && flameTime <= kLongestBackfire;
}

void Motra_Exhaust::LensFlare_Pipeline() {
    const float glow = flameLight_ ? flameLight_->intensity : 0;
    finalFlareBrightness = glow > 0 ? Motra_Glare::FlareBrightness(Object(), flareBrightness) : 0;
    lensFlare_->intensity = finalFlareBrightness * glow;
}
