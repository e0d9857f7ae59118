#pragma once

#include "game/Scripts/Base/AOstrel_Component.h"

class Camera;
class Motra_Camera;
class Motra_CarController;
class Ostrel_Camera;
struct Contact;

/// Adds a sense of speed and impact to the chase views, on the rig's object: shakes, kicks of the field of view, and a
/// lean into drifts. Angles are in degrees, distances in metres, speeds in km/h and durations in seconds.
class Ostrel_Camera_Enhanced : public AOstrel_Component {
    COMPONENT(Ostrel_Camera_Enhanced, AOstrel_Component)
public:
    static constexpr int kOrder = 20;  ///< after the rig has found its pose
    /// All kinds shake alike.
    enum class ShakeType { Impact, Collision, Continuous };

    static Self* Instance() { return FirstInScene<Self>(); }

    bool enableLandingImpact = true;
    float minimumLandingHeight = 1;
    float landingShakeIntensity = 0.5f;  ///< after a fall of ten metres or more
    float landingShakeDuration = 0.3f, landingShakeFrequency = 25, landingShakeMagnitude = 1;

    bool enableEnhancedCollision = true, enableCollisionFOVKick = true;
    float collisionThreshold = 50, collisionMaxImpulse = 800;  ///< N s, from no shake to a full one
    float collisionShakeMultiplier = 1;
    float collisionShakeDuration = 0.4f, collisionShakeFrequency = 20, collisionShakeMagnitude = 1;
    float collisionFOVKick = 5;  ///< narrows

    bool enableDriftEnhancement = true;
    float driftDistanceBoost = 1, driftTiltBoost = 3, driftFOVBoost = 8;
    float driftTransitionSpeed = 3;  ///< 1/s

    bool enableSpeedEffects = true;
    float extremeSpeedThreshold = 150, maximumSpeedEffectThreshold = 250;  ///< from no effect to all of it
    float extremeSpeedFOVBoost = 15, extremeSpeedShakeAmount = 0.5f;
    float speedSmoothingRate = 8;  ///< 1/s

    bool enableMissionEvents = true;
    float missionStartFOVPunch = 8, missionStartEffectDuration = 0.8f;
    float missionCompleteFOVPull = 10, missionCompleteEffectDuration = 1.5f;

    bool enableEmergencyBrakeEffect = true;
    float emergencyBrakeSpeedThreshold = 80, emergencyBrakeInputThreshold = 0.9f, emergencyBrakePushAmount = 0.3f;

    // What is added now
    Vec3 additiveShakeOffset;
    Quat additiveShakeRotation;
    float additiveFOV = 0;
    float currentDriftIntensity = 0;  ///< 0..1
    float smoothedSpeed = 0;

    /// Each is null if the rig lacks it.
    Motra_Camera* MotraCamera() const;
    Ostrel_Camera* OstrelCamera() const;
    SceneObject* CameraPivot() const;
    Camera* ActualCamera() const;
    Motra_CarController* PlayerVehicle() const;

    /// Each replaces the running effect of its kind.
    void TriggerShake(float intensity, float duration, float frequency, float magnitude, ShakeType type);
    void TriggerFOVEffect(float fovChange, float duration);
    void ManualShake(float intensity, float duration, float frequency, float magnitude) {
        TriggerShake(intensity, duration, frequency, magnitude, ShakeType::Impact);
    }
    void ManualFOVEffect(float fovChange, float duration) { TriggerFOVEffect(fovChange, duration); }
    void ResetAllEffects();

    FIELDS(enableLandingImpact, minimumLandingHeight, landingShakeIntensity, landingShakeDuration,
           landingShakeFrequency, landingShakeMagnitude, enableEnhancedCollision, enableCollisionFOVKick,
           collisionThreshold, collisionMaxImpulse, collisionShakeMultiplier, collisionShakeDuration,
           collisionShakeFrequency, collisionShakeMagnitude, collisionFOVKick, enableDriftEnhancement,
           driftDistanceBoost, driftTiltBoost, driftFOVBoost, driftTransitionSpeed, enableSpeedEffects,
           extremeSpeedThreshold, maximumSpeedEffectThreshold, extremeSpeedFOVBoost, extremeSpeedShakeAmount,
           speedSmoothingRate, enableMissionEvents, missionStartFOVPunch, missionStartEffectDuration,
           missionCompleteFOVPull, missionCompleteEffectDuration, enableEmergencyBrakeEffect,
           emergencyBrakeSpeedThreshold, emergencyBrakeInputThreshold, emergencyBrakePushAmount, additiveShakeOffset,
           additiveShakeRotation, additiveFOV, currentDriftIntensity, smoothedSpeed, shakeIntensity_)

private:
    /// The pivot's local pose, without and with what was last added to it.
    struct Nudge {
        Pose before, after;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnLateFrame() override;

    bool IsChasing() const;
    float SpeedEffect() const { return InverseLerp(extremeSpeedThreshold, maximumSpeedEffectThreshold, smoothedSpeed); }
    void WatchLanding();
    void WatchDrift();
    void Tremble();
    void PushOnHardBraking(float speedLost);
    void ApplyAdditiveEffects();
    void TakeBackNudge();
    void ClearOffsets();

    void OnCollision(const Motra_CarController& vehicle, const Contact& contact);
    void OnMissionStarted();
    void OnMissionCompleted();
    void OnPlayerSpawned();
    Routine Shake(float intensity, float duration, float frequency, float magnitude);
    Routine KickFieldOfView(float change, float duration);

    mutable Ref<Motra_Camera> motraCamera_;
    RoutineHandle shake_, fovEffect_;
    std::optional<Nudge> nudge_;
    std::optional<float> flightPeak_;  ///< the greatest height since take-off; nothing on the ground
    float shakeIntensity_ = 0;         ///< what is left of the running shake
    float driftCheckTimer_ = 0, shownDrift_ = 0;
    double noiseTime_ = 0;
    Vec3 noise_;  ///< -1..1
};
