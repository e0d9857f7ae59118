/*
 * Layers shakes, tilts and field-of-view changes over the pose that the rig works out. OnFrame
 * takes the last offset off the pivot, then watches landings, drift, speed and braking and gathers
 * their effects in the additive fields. OnLateFrame applies these fields to the pivot and the
 * target field of view, then lets the shake decay. Collisions and mission events start routines
 * that write to the same fields over several frames. Offsets are applied only while the rig chases
 * an active vehicle in one of two modes, and the pose before each is kept so that it can be
 * undone.
 */
#include "game/Scripts/Cameras/Ostrel_Camera_Enhanced.h"

#include "engine/core/Random.h"
#include "engine/physics/Contacts.h"
#include "engine/render/Camera.h"
#include "game/Scripts/Cameras/Ostrel_Camera.h"
#include "game/Scripts/Ostrel_Events.h"
#include "vehicle/Scripts/Camera/Motra_Camera.h"
#include "vehicle/Scripts/Event/Motra_Events.h"
#include "vehicle/Scripts/Others/Motra_Math.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Input.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

constexpr float DRIFT_CHECK_INTERVAL = 0.1f, NOISE_CACHE_DURATION = 0.05f;  // s
constexpr float FALL_HEIGHT_NORMALIZER = 10;                                // m
constexpr float DRIFT_SLIP_THRESHOLD = 0.5f;
constexpr float SHAKE_FREQUENCY_BASE = 8, SHAKE_FREQUENCY_MULTIPLIER = 4;

/// The offsets that build up frame by frame are tuned for 60 frames a second.
float TunedFrames() { return Clock::FrameTime() * 60; }

/// The larger slip of the rear wheels, if they are set up to drift.
float RearSlip(const Motra_CarController& vehicle) {
    // The wheels looked at are those at index 2 and 3, however many there are beyond four. Three
    // wheels leave index 2, two leave index 1, and an empty list gives a slip of 0.
    const auto& wheels = vehicle.AllWheelColliders();
    const int count = std::ssize(wheels);
    float slip = 0;
    for (int i = ClampInt(count - 1, 0, 2); i < std::min(count, 4); ++i)
        if (wheels[i] && wheels[i]->driftMode) slip = std::max(slip, std::abs(wheels[i]->SidewaysSlip()));
    return slip;
}

}  // namespace

Motra_Camera* Ostrel_Camera_Enhanced::MotraCamera() const {
    return Cached(motraCamera_, [this] { return Object().Get<Motra_Camera>(); });
}

Ostrel_Camera* Ostrel_Camera_Enhanced::OstrelCamera() const { return Object().Get<Ostrel_Camera>(); }

SceneObject* Ostrel_Camera_Enhanced::CameraPivot() const {
    return MotraCamera() ? MotraCamera()->pivot.Get() : nullptr;
}

Camera* Ostrel_Camera_Enhanced::ActualCamera() const {
    return MotraCamera() ? MotraCamera()->actualCamera.Get() : nullptr;
}

Motra_CarController* Ostrel_Camera_Enhanced::PlayerVehicle() const {
    return MotraCamera() ? MotraCamera()->cameraTarget.playerVehicle.Get() : nullptr;
}

// Subscriptions are keyed by this component; each one made here needs its counterpart in
// OnDisable.
void Ostrel_Camera_Enhanced::OnEnable() {
    Motra_Events::OnMotraCollision.Subscribe(
        this, [this](Motra_CarController& vehicle, const Contact& contact) { OnCollision(vehicle, contact); });
    Ostrel_Events::OnMissionStarted.Subscribe(this, [this] { OnMissionStarted(); });
    Ostrel_Events::OnMissionCompleted.Subscribe(this, [this] { OnMissionCompleted(); });
    Ostrel_Events::OnLocalPlayerSpawned.Subscribe(this, [this](Ostrel_Player&) { OnPlayerSpawned(); });
}

void Ostrel_Camera_Enhanced::OnDisable() {
    // A disabled component gets no further frame in which to undo its offset, so the pivot is put
    // back now.
    ResetAllEffects();
    TakeBackNudge();
    Motra_Events::OnMotraCollision.Unsubscribe(this);
    Ostrel_Events::OnMissionStarted.Unsubscribe(this);
    Ostrel_Events::OnMissionCompleted.Unsubscribe(this);
    Ostrel_Events::OnLocalPlayerSpawned.Unsubscribe(this);
}

// Only while the rig works out a fresh field of view in each frame, or what is added to it would pile up.
bool Ostrel_Camera_Enhanced::IsChasing() const {
    using enum Motra_Camera::CameraMode;
    // A player vehicle can only come from an existing rig, so the camera mode may be read below
    // without another null check.
    return Clock::Scale() > 0 && PlayerVehicle() && PlayerVehicle()->Object().IsActive() && CameraPivot() &&
           ActualCamera() && ActualCamera()->IsRunning() &&
           (MotraCamera()->cameraMode == TPS || MotraCamera()->cameraMode == TRUCKTRAILER);
}

void Ostrel_Camera_Enhanced::OnFrame() {
    // A paused frame leaves before the nudge is taken back, because OnLateFrame would not apply it
    // again and the view would jump.
    if (Clock::Scale() <= 0) return;
    TakeBackNudge();
    // Forgetting the peak keeps a height from before a change of mode from counting as a fall
    // later.
    if (!IsChasing()) return flightPeak_.reset();

    // Kept before the easing changes it, so that the difference is the speed lost in this frame;
    // it is negative while the car accelerates.
    const float lastSpeed = smoothedSpeed;
    EaseTo(smoothedSpeed, PlayerVehicle()->absoluteSpeed(), speedSmoothingRate);
    if (enableLandingImpact) WatchLanding();
    if (enableDriftEnhancement) WatchDrift();
    if (enableSpeedEffects) Tremble();
    if (enableEmergencyBrakeEffect) PushOnHardBraking(lastSpeed - smoothedSpeed);
}

void Ostrel_Camera_Enhanced::OnLateFrame() {
    if (!IsChasing()) return;
    // Applied before the decay, so that a new offset shows at full strength in its first frame.
    ApplyAdditiveEffects();
    // The exponential keeps the decay independent of the frame rate: about 15% goes per frame at
    // 60 frames a second and 28% at 30, which equals two of the shorter steps.
    const float decay = 1 - std::exp(-10 * Clock::FrameTime());
    additiveShakeOffset = Lerp(additiveShakeOffset, Vec3(), decay);
    additiveShakeRotation = Lerp(additiveShakeRotation, Quat(), decay);
}

void Ostrel_Camera_Enhanced::WatchLanding() {
    const float height = PlayerVehicle()->Object().Position().y;
    if (!PlayerVehicle()->IsGrounded()) {
        // The highest point of the flight is tracked, so a jump is measured from its top and not
        // from where the car took off.
        flightPeak_ = std::max(flightPeak_.value_or(height), height);
    } else if (flightPeak_) {
        // Taking the peak also clears it, so one landing shakes once. From a peak of 12 m down to
        // 7 m the fall is 5 m, which gives half of landingShakeIntensity if it reaches the minimum
        // height.
        const float fall = *std::exchange(flightPeak_, std::nullopt) - height;
        if (fall >= minimumLandingHeight)
            TriggerShake(Clamp01(fall / FALL_HEIGHT_NORMALIZER) * landingShakeIntensity, landingShakeDuration,
                         landingShakeFrequency, landingShakeMagnitude, ShakeType::Impact);
    }
}

// Slip is sampled every 0.1 s, and between samples the intensity fades at half the transition
// speed. A slip of 0.25 sets it to 0.5; from 0.5 upwards it is 1.
void Ostrel_Camera_Enhanced::WatchDrift() {
    driftCheckTimer_ += Clock::FrameTime();
    if (driftCheckTimer_ < DRIFT_CHECK_INTERVAL) {
        EaseTo(currentDriftIntensity, 0, driftTransitionSpeed / 2);
    } else {
        driftCheckTimer_ = 0;
        currentDriftIntensity = Clamp01(RearSlip(*PlayerVehicle()) / DRIFT_SLIP_THRESHOLD);
    }
    // The intensity jumps at each check, which the view must not.
    EaseTo(shownDrift_, currentDriftIntensity, driftTransitionSpeed);
}

void Ostrel_Camera_Enhanced::Tremble() {
    const float effect = SpeedEffect();
    if (effect <= 0) return;
    if (Clock::GameTime() - noiseTime_ > NOISE_CACHE_DURATION) {
        noiseTime_ = Clock::GameTime();
        const auto at = static_cast<float>((SHAKE_FREQUENCY_BASE + SHAKE_FREQUENCY_MULTIPLIER * effect) * noiseTime_);
        // Doubling and subtracting 1 turns 0 into -1 and leaves 1 as it is, so the tremor swings
        // both ways instead of pushing the view to one side.
        noise_ = Vec3(Noise(at, 0), Noise(0, at), Noise(at, at)) * 2.f - 1.f;
    }
    // A frame at 30 frames a second counts as two tuned frames and adds twice as much, so the
    // build-up per second stays the same.
    const Vec3 tremor = noise_ * (effect * extremeSpeedShakeAmount * TunedFrames());
    additiveShakeOffset += Vec3(tremor.x, tremor.y, 0) * 0.05f;
    additiveShakeRotation *= AroundAxis(kForward, tremor.z * 0.3f);
}

void Ostrel_Camera_Enhanced::PushOnHardBraking(float speedLost) {
    const Motra_Input* inputs = PlayerVehicle()->Inputs();
    // Measured per tuned frame, the limit of 0.5 means the same at any frame rate. Losing 1.2 in
    // one frame at 30 frames a second makes 0.6, which passes, and the push is then
    // emergencyBrakePushAmount * 0.3 * 0.1 * 2.
    const float lostPerTunedFrame = SafeDivide(speedLost, TunedFrames());
    if (inputs && smoothedSpeed >= emergencyBrakeSpeedThreshold &&
        std::abs(inputs->brakeInput) >= emergencyBrakeInputThreshold && lostPerTunedFrame > 0.5f)
        additiveShakeOffset.z += emergencyBrakePushAmount * Clamp01(lostPerTunedFrame / 2) * 0.1f * TunedFrames();
}

void Ostrel_Camera_Enhanced::ApplyAdditiveEffects() {
    const float drift = enableDriftEnhancement ? shownDrift_ : 0, speed = enableSpeedEffects ? SpeedEffect() : 0;
    const float steering = PlayerVehicle()->Inputs() ? PlayerVehicle()->Inputs()->steerInput : 0;

    const Pose before = CameraPivot()->LocalPose();
    CameraPivot()->SetLocalPose(
        {before.position + additiveShakeOffset - kForward * (driftDistanceBoost * drift),
         before.rotation * additiveShakeRotation * AroundAxis(kForward, -driftTiltBoost * steering * drift)});
    // The pose is read back from the pivot, so that the later comparison is with what the pivot
    // really holds.
    nudge_ = Nudge{before, CameraPivot()->LocalPose()};

    float& fieldOfView = MotraCamera()->targetFieldOfView;
    // The limits apply to the sum, so effects that coincide cannot push the view outside 30 to
    // 120.
    fieldOfView = Clamp(fieldOfView + additiveFOV + drift * driftFOVBoost + speed * extremeSpeedFOVBoost, 30, 120);
}

// The rig only eases its pivot back, so offsets that were left on it would pile up with the frame rate.
void Ostrel_Camera_Enhanced::TakeBackNudge() {
    const std::optional<Nudge> nudge = std::exchange(nudge_, std::nullopt);
    // If something else has moved the pivot since, its pose is newer and must not be overwritten.
    if (nudge && CameraPivot() && CameraPivot()->LocalPose() == nudge->after)
        CameraPivot()->SetLocalPose(nudge->before);
}

void Ostrel_Camera_Enhanced::TriggerShake(float intensity, float duration, float frequency, float magnitude,
                                          ShakeType) {
    // Two shakes at once would overwrite each other's offsets, so the newest replaces the one that
    // is running.
    shake_.Stop();
    shake_ = Start(Shake(intensity, duration, frequency, magnitude));
}

void Ostrel_Camera_Enhanced::TriggerFOVEffect(float fovChange, float duration) {
    fovEffect_.Stop();
    fovEffect_ = Start(KickFieldOfView(fovChange, duration));
}

void Ostrel_Camera_Enhanced::ResetAllEffects() {
    // The routines stop before the fields are cleared, or they would write to them again in the
    // next frame.
    shake_.Stop();
    fovEffect_.Stop();
    ClearOffsets();
}

void Ostrel_Camera_Enhanced::ClearOffsets() {
    additiveShakeOffset = {};
    additiveShakeRotation = {};
    additiveFOV = currentDriftIntensity = shownDrift_ = shakeIntensity_ = 0;
}

Routine Ostrel_Camera_Enhanced::Shake(float intensity, float duration, float frequency, float magnitude) {
    // With a duration of zero the loop is skipped, and so is the division by it.
    for (float elapsed = 0; elapsed < duration; elapsed += Clock::FrameTime()) {
        // The strength falls in a straight line: 0.8 over 0.4 s is down to 0.4 after 0.2 s.
        // OnCollision compares new hits with this value.
        shakeIntensity_ = intensity * (1 - elapsed / duration);
        const double t = Clock::GameTime() * frequency;
        const Vec3 wave = Vec3(std::sin(t) * std::cos(1.3 * t), std::cos(0.8 * t) * std::sin(1.1 * t),
                               std::sin(1.2 * t) * std::cos(0.9 * t)) *
                          shakeIntensity_;
        // Assigned and not added, so a running shake replaces any tremor or braking push gathered
        // before it.
        additiveShakeOffset = Vec3(wave.x, wave.y, 0) * (0.15f * magnitude);
        additiveShakeRotation = FromEuler(1.5f * wave.y, 1.5f * wave.x, 2 * wave.z);
        co_await NextFrame();
    }
    additiveShakeOffset = {};
    additiveShakeRotation = {};
    shakeIntensity_ = 0;
}

Routine Ostrel_Camera_Enhanced::KickFieldOfView(float change, float duration) {
    for (float elapsed = 0; elapsed < duration; elapsed += Clock::FrameTime()) {
        // The first argument runs from 0 to 2 over the duration; 0.1 s into a 0.4 s kick it is
        // 0.5.
        additiveFOV = change * Bounce(2 * elapsed / duration, 1);
        co_await NextFrame();
    }
    // The last step seldom falls exactly on the end, so the remainder is cleared here.
    additiveFOV = 0;
}

void Ostrel_Camera_Enhanced::OnCollision(const Motra_CarController& vehicle, const Contact& contact) {
    if (!enableEnhancedCollision || &vehicle != PlayerVehicle()) return;
    // An impulse halfway between the threshold and the maximum gives 0.5. One at the threshold
    // gives 0, which can never exceed the running shake and so starts nothing.
    const float strength = InverseLerp(collisionThreshold, collisionMaxImpulse, Length(contact.impulse));
    // A contact is reported for as long as it lasts, and the scrape after a crash must not cut its shake short.
    if (collisionShakeMultiplier * strength <= shakeIntensity_) return;
    TriggerShake(collisionShakeMultiplier * strength, collisionShakeDuration, collisionShakeFrequency,
                 collisionShakeMagnitude, ShakeType::Collision);
    // The negative change narrows the view, and it is over in half the time of the shake.
    if (enableCollisionFOVKick) TriggerFOVEffect(-collisionFOVKick * strength, collisionShakeDuration / 2);
}

void Ostrel_Camera_Enhanced::OnMissionStarted() {
    if (!enableMissionEvents) return;
    TriggerFOVEffect(missionStartFOVPunch, missionStartEffectDuration);
    // Runs alongside the field-of-view punch but ends at half its time.
    TriggerShake(0.3f, missionStartEffectDuration / 2, 15, 0.8f, ShakeType::Impact);
}

void Ostrel_Camera_Enhanced::OnMissionCompleted() {
    if (enableMissionEvents) TriggerFOVEffect(-missionCompleteFOVPull, missionCompleteEffectDuration);
}

void Ostrel_Camera_Enhanced::OnPlayerSpawned() {
    // The new car stands elsewhere and at rest: an old peak could pass for a fall, and the old
    // speed for hard braking.
    flightPeak_.reset();
    smoothedSpeed = 0;
    ClearOffsets();
}
