#pragma once

#include <unordered_map>

#include "vehicle/Scripts/Base/Motra_Component.h"
#include "vehicle/Scripts/Vehicle/Motra_StepOrder.h"

class IMotra_DriftAssist;
class Motra_Axle;
class Motra_WheelCollider;

/// The driving aids. All of them fade as the handbrake is pulled.
class Motra_Stability : public Motra_Component {
    COMPONENT(Motra_Stability, Motra_Component)
public:
    static constexpr int kOrder = Motra_StepOrder::kDrivingAids;

    bool ABS = true, ESP = true, TCS = true;
    float engageABSThreshold = 0.35f, engageESPThreshold = 0.35f, engageTCSThreshold = 0.35f;  ///< slip
    float ABSIntensity = 1, ESPIntensity = 1, TCSIntensity = 1;
    bool ABSEngaged = false, ESPEngaged = false, TCSEngaged = false;

    bool steeringHelper = true;      ///< pushes the body where the wheels point, and damps its yaw
    bool tractionHelper = true;      ///< takes grip from the front axle during a slide
    bool angularDragHelper = false;  ///< damps all turning as speed rises
    bool driftAngleLimiter = false;
    float maxDriftAngle = 35;  ///< degrees
    float driftAngleCorrectionFactor = 5;
    float steerHelperStrength = 0.025f, tractionHelperStrength = 0.05f, angularDragHelperStrength = 0.075f;

    float minSpeedHelperStrength = 0.2f, maxSpeedHelperStrength = 1;
    float fullHelperSpeed = 80;                                ///< km/h
    float minSteerAngleForAssist = 1;                          ///< degrees
    float steerAssistMinSpeed = 10, steerAssistMaxSpeed = 60;  ///< km/h
    float highSpeedThreshold = 60, highSpeedSafetyRange = 80;  ///< km/h, over which a lifted wheel weakens the helper
    float driftForceSmoothing = 8, espBrakeSmoothing = 10, steerHelperForceSmoothing = 15;  ///< 1/s

    float groundedFactor = 0;          ///< 0..1: how long the vehicle has been on the ground
    float currentStabilityFactor = 1;  ///< what the handbrake leaves of the aids
    float wheelForceFactor = 0;        ///< the share of the weight that the wheels carry

    void Reload() override;

    FIELDS(ABS, ESP, TCS, engageABSThreshold, engageESPThreshold, engageTCSThreshold, ABSIntensity, ESPIntensity,
           TCSIntensity, ABSEngaged, ESPEngaged, TCSEngaged, steeringHelper, tractionHelper, angularDragHelper,
           driftAngleLimiter, maxDriftAngle, driftAngleCorrectionFactor, steerHelperStrength, tractionHelperStrength,
           angularDragHelperStrength, minSpeedHelperStrength, maxSpeedHelperStrength, fullHelperSpeed,
           minSteerAngleForAssist, steerAssistMinSpeed, steerAssistMaxSpeed, highSpeedThreshold, highSpeedSafetyRange,
           driftForceSmoothing, espBrakeSmoothing, steerHelperForceSmoothing, groundedFactor, currentStabilityFactor,
           wheelForceFactor)

private:
    /// What the wheels carry.
    struct Footing {
        float load = 0;  ///< N
        int grounded = 0, wheels = 0;
    };
    struct WheelForces {
        Vec3 lateral, steer;
    };
    /// Everything that is eased from step to step.
    struct Smoothed {
        float groundedScaling = 1;
        int groundedWheelCount = 4;
        Vec3 driftTorque, driftForwardForce, driftSidewaysForce;
        std::array<float, 2> frontBrakes{}, rearBrakes{};  ///< N m, left and right
        std::unordered_map<Ref<Motra_WheelCollider>, WheelForces> wheelForces;
        float tractionStiffness = 1;
    };

    void FileInto(Motra_CarController& car) override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void UpdateFactors();

    void RunESP();
    void BrakeAgainstSlide(const Motra_Axle& axle, float slip, float strength, std::array<float, 2>& brakes);
    void RunTCS();
    void RunABS();

    void HelpSteering();
    Footing MeasureFooting() const;
    void UpdateGroundedScaling(const Footing& footing);
    void AssistWheel(Motra_WheelCollider& wheel, float sidewaysSpeed, float totalLoad);
    void DampYaw();
    void HelpTraction();
    std::optional<float> SlidingStiffness(const Motra_Axle& front) const;
    void HelpAngularDrag();
    void LimitDriftAngle();
    void PushDrift();

    float SpeedShare() const;
    /// 0..1: how far a steer angle has got towards the one that the driver asks for.
    float SteerShare(float angle) const;

    Ref<IMotra_DriftAssist> driftAssist_;
    Smoothed smoothed_;
};
