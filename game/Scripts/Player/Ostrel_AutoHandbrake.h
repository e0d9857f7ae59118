#pragma once

#include "engine/scene/SceneObject.h"
#include "vehicle/Scripts/Interface/IMotra_DriftAssist.h"
#include "vehicle/Scripts/Vehicle/Motra_StepOrder.h"

class Motra_CarController;
class NetView;

enum class Ostrel_DriftDetectionMethod { Legacy, SlipAngle, YawRate, Hybrid, WheelSlip };

/// The drift assist of the options: holds a drift by pulling the handbrake, the harder the farther the car is past the
/// threshold of the chosen measure.
class Ostrel_AutoHandbrake : public Component, public IMotra_DriftAssist {
    COMPONENT(Ostrel_AutoHandbrake, Component)
public:
    /// Just before the root reads the inputs, or the input module's next frame would wipe what is added here.
    static constexpr int kOrder = Motra_StepOrder::kRoot - 1;

    Ostrel_DriftDetectionMethod driftDetectionMethod = Ostrel_DriftDetectionMethod::Hybrid;
    float lateralVelocityThreshold = 0.5f;  ///< m/s
    float slipAngleThreshold = 20;          ///< degrees
    float yawRateThreshold = 60;            ///< degrees a second
    float wheelSlipThreshold = 0.6f;
    float handbrakeStrength = 0.6f;  ///< at full intensity
    float minimumSpeed = 15;         ///< km/h, forwards
    float maximumSpeed = 120;        ///< km/h; 0 for no limit
    bool limitDriftAngle = false;
    float maxDriftAngle = 45;  ///< degrees
    bool requireActiveSteeringInput = true;
    float minimumSteeringInput = 0.1f;  ///< from which the assist has its whole strength

    /// Of the last step.
    float currentAutoHandbrakeInput() const { return currentAutoHandbrakeInput_; }
    bool IsAutoHandbrakeActive() const override { return currentAutoHandbrakeInput_ > 0.01f; }
    /// Measured only with `limitDriftAngle`.
    float currentDriftAngle() const { return currentDriftAngle_; }

    void ProcessAutoHandbrake();
    /// 0..180 degrees.
    float CalculateDriftAngle() const;

    FIELDS(driftDetectionMethod, lateralVelocityThreshold, slipAngleThreshold, yawRateThreshold, wheelSlipThreshold,
           handbrakeStrength, minimumSpeed, maximumSpeed, limitDriftAngle, maxDriftAngle, requireActiveSteeringInput,
           minimumSteeringInput, currentAutoHandbrakeInput_, currentDriftAngle_)

private:
    void OnPhysicsStep() override;

    Motra_CarController* CarController() const;
    NetView* NetViewComp() const;
    bool IsInSpeedRange() const;
    /// 0 when no drift is detected.
    float DriftIntensity() const;
    float SteeringShare(float steering) const;
    /// Each is 0 where it is not defined.
    float SlipAngle() const;
    float RearWheelSlip() const;
    Vec3 LocalVelocity() const;

    float currentAutoHandbrakeInput_ = 0, currentDriftAngle_ = 0;
    mutable Ref<Motra_CarController> carController_;
    mutable Ref<NetView> netView_;
};
