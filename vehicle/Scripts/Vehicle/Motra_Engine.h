#pragma once

#include "engine/core/Curve.h"
#include "vehicle/Scripts/Base/Motra_Component.h"
#include "vehicle/Scripts/Event/Motra_Output.h"
#include "vehicle/Scripts/Vehicle/Motra_StepOrder.h"

/// Turns the throttle into fuel, revs and torque. It also gears the differentials for its top speed.
class Motra_Engine : public Motra_Component {
    COMPONENT(Motra_Engine, Motra_Component)
public:
    static constexpr int kOrder = Motra_StepOrder::kEngine;

    bool overrideEngineRPM = false;
    bool engineRunning = true, engineStarting = false;
    float engineRPM = 0, minEngineRPM = 750, maxEngineRPM = 7000;
    float wantedEngineRPMRaw = 0;  ///< what `engineRPM` follows, with inertia

    float engineAccelerationRate = 0.75f;
    bool enableDynamicAcceleration = false;  ///< the rate falls with the load
    float engineCouplingToWheelsRate = 1.5f;
    float engineDecelerationRate = 0.35f;
    float engineFriction = 0.2f, engineInertia = 0.2f;

    Curve NMCurve{{{750, 0.6f}, {4000, 1}, {7000, 0.85f}}};  ///< share of the torque over rpm
    bool autoCreateNMCurve = true;
    float maximumTorqueAsNM = 200, peakRPM = 4000;
    float multiplier = 1;      ///< on the torque of the next step only
    float maximumSpeed = 240;  ///< km/h, at full revs in top gear

    bool engineRevLimiter = true, cutFuel = false;
    float revLimiterCutFrequency = 15;  ///< Hz

    bool turboCharged = false;
    float turboChargePsi = 0, maxTurboChargePsi = 12;
    float turboChargerCoEfficient = 1.25f;  ///< on the torque at full boost
    bool turboBlowOut = false;              ///< the throttle was lifted under boost in this step
    float turboBlowOffMinPsi = 5, throttleLiftThreshold = 0.1f;

    bool simulateEngineTemperature = false;
    float engineTemperature = 85, optimalTemperature = 85, ambientTemperature = 20;  ///< °C

    bool enableVVT = false;
    Vec2 vvtOptimalRange{3000, 6000};  ///< rpm
    float vvtTorqueMultiplier = 1.1f;
    bool enableKnockDetection = false;

    float knockFactor = 0, engineLoad = 0, fuelInput = 0, idleInput = 0;  ///< 0..1
    float producedTorqueAsNM = 0;
    Motra_Event_Output outputEvent;

    /// Runs the starter, which takes a second.
    void StartEngine();
    void StopEngine() { engineRunning = false; }
    void OverrideRPM(float targetRPM);
    void DisableOverride() { overrideEngineRPM = false; }
    void SetTorqueMultiplier(float targetMultiplier) { multiplier = targetMultiplier; }
    void Multiply(float targetMultiplier) { multiplier *= targetMultiplier; }

    /// Sets the final drives so that full revs in top gear give `maximumSpeed`.
    void UpdateMaximumSpeed();
    /// The other way round.
    void RetrieveMaximumSpeed();
    void CheckAndCreateNMCurve();
    void Reload() override;

    FIELDS(overrideEngineRPM, engineRunning, engineStarting, engineRPM, minEngineRPM, maxEngineRPM, wantedEngineRPMRaw,
           engineAccelerationRate, enableDynamicAcceleration, engineCouplingToWheelsRate, engineDecelerationRate,
           engineFriction, engineInertia, NMCurve, autoCreateNMCurve, maximumTorqueAsNM, peakRPM, multiplier,
           maximumSpeed, engineRevLimiter, cutFuel, revLimiterCutFrequency, turboCharged, turboChargePsi,
           maxTurboChargePsi, turboChargerCoEfficient, turboBlowOut, turboBlowOffMinPsi, throttleLiftThreshold,
           simulateEngineTemperature, engineTemperature, optimalTemperature, ambientTemperature, enableVVT,
           vvtOptimalRange, vvtTorqueMultiplier, enableKnockDetection, knockFactor, engineLoad, fuelInput, idleInput,
           producedTorqueAsNM, outputEvent)

private:
    void FileInto(Motra_CarController& car) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    Routine Starter();

    void MeterFuel();
    void LimitRevs();
    void ObeySpeedLimiter();
    void UpdateEngineSpeed();
    void UpdateLoad();
    void UpdateKnock();
    void UpdateWantedSpeed();
    void CoupleToWheels();
    void UpdateTurbo();
    void UpdateTemperature();
    void ProduceTorque();
    void BrakeOverspeedingWheels();

    float RevShare() const { return InverseLerp(minEngineRPM, maxEngineRPM, engineRPM); }
    /// 0 without a clutch.
    float ClutchInput() const;
    /// 1 at a good temperature; `cold` at ambient and `hot` at the hottest, starting `margin` above the optimum.
    float TemperatureFactor(float cold, float hot, float margin) const;

    float baseEngineAccelerationRate_ = 0.75f;
    float engineVelocity_ = 0;  ///< rpm/s
    float revLimiterTimer_ = 0;
    float lastFuelInput_ = 0;
    float maximumSpeed_Old_ = 240;
};
