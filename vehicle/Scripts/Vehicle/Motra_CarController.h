#pragma once

#include "engine/physics/Contacts.h"
#include "vehicle/Scripts/Base/Motra_MainComponent.h"
#include "vehicle/Scripts/Vehicle/Motra_StepOrder.h"

class Motra_TrailerController;

/// The root of a vehicle. Before each physics step it takes the driver's inputs and mirrors the state that its modules
/// reached in the last one into plain fields, which is what the rest of the game reads.
class Motra_CarController : public Motra_MainComponent, public ContactListener {
    COMPONENT(Motra_CarController, Motra_MainComponent)
public:
    static constexpr int kOrder = Motra_StepOrder::kRoot;

    bool canControl = true;        ///< the input module reaches the vehicle only while this is set
    bool externalControl = false;  ///< a computer driver has the wheel
    bool replayed = false;  ///< a replay drives it: its inputs count without `canControl`, and crashes do no harm
    bool ineffectiveBehavior = false;  ///< behaviour presets leave this vehicle alone

    float engineRPM = 0, minEngineRPM = 800, maxEngineRPM = 8000;
    int currentGear = 0;
    float currentGearRatio = 1, lastGearRatio = 1, differentialRatio = 1;
    float speed = 0;           ///< km/h, negative backwards
    float wheelRPM2Speed = 0;  ///< km/h, of the driven wheels
    float maximumSpeed = 0;    ///< km/h, at full revs in top gear
    float tractionWheelRPM2EngineRPM = 0;
    float targetWheelSpeedForCurrentGear = 0;                                                   ///< km/h
    float producedEngineTorque = 0, producedGearboxTorque = 0, producedDifferentialTorque = 0;  ///< N m
    int direction = 1;                                                                          ///< -1 in reverse gear
    bool engineStarting = false, engineRunning = false, shiftingNow = false, NGearNow = false, reversingNow = false;
    float steerAngle = 0;  ///< degrees, of the front axle

    /// What acts on the vehicle.
    float fuelInput_V = 0, throttleInput_V = 0, brakeInput_V = 0, steerInput_V = 0, handbrakeInput_V = 0;
    float clutchInput_V = 0, gearInput_V = 1, nosInput_V = 0;
    /// What the driver asks for.
    float throttleInput_P = 0, brakeInput_P = 0, steerInput_P = 0, handbrakeInput_P = 0, clutchInput_P = 0;
    float nosInput_P = 0;

    bool lowBeamLights = false, highBeamLights = false;
    bool indicatorsLeftLights = false, indicatorsRightLights = false, indicatorsAllLights = false;

    float physicalSpeed() const { return speed; }
    float absoluteSpeed() const { return std::abs(speed); }
    bool IsGrounded() const;
    /// What it tows, or null.
    Motra_TrailerController* ConnectedTrailer() const;
    bool IsControllableByPlayer() const { return canControl && !externalControl; }

    void SetCanControl(bool state) { canControl = state; }
    /// These act at once, without the starter.
    void SetEngine(bool state);
    void StartEngine() { SetEngine(true); }
    void KillEngine() { SetEngine(false); }
    /// Clears the mirrored state.
    void ResetVehicle();
    /// A wheel reports its tyre.
    void OnWheelDeflated();
    void OnWheelInflated();

    /// An inactive differential counts as a ratio of 0; 1 without any.
    float GetFinalDriveRatio() const;
    /// A wheel that has come off counts as 0.
    static float GetAverageWheelRadius(const Motra_Axle& axle);
    static float GetAverageWheelRadius(const AxleList& axles);
    static float GetAverageWheelRPM(const AxleList& axles);
    static float GetAverageWheelSlip(const AxleList& axles);

    FIELDS(canControl, externalControl, replayed, ineffectiveBehavior, engineRPM, minEngineRPM, maxEngineRPM,
           currentGear, currentGearRatio, lastGearRatio, differentialRatio, speed, wheelRPM2Speed, maximumSpeed,
           tractionWheelRPM2EngineRPM, targetWheelSpeedForCurrentGear, producedEngineTorque, producedGearboxTorque,
           producedDifferentialTorque, direction, engineStarting, engineRunning, shiftingNow, NGearNow, reversingNow,
           steerAngle, fuelInput_V, throttleInput_V, brakeInput_V, steerInput_V, handbrakeInput_V, clutchInput_V,
           gearInput_V, nosInput_V, throttleInput_P, brakeInput_P, steerInput_P, handbrakeInput_P, clutchInput_P,
           nosInput_P, lowBeamLights, highBeamLights, indicatorsLeftLights, indicatorsRightLights, indicatorsAllLights)

private:
    void OnCreate() override { GetAllComponents(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;

    bool HasComputerDriver() const;
    void TakePlayerInputs();
    void TakeVehicleInputs();
    void MirrorLights();
    void MirrorEngine();
    void MirrorGearbox();
    void MirrorDifferentials();
    void MirrorSpeeds();

    void CheckBehavior();
    Routine ApplyBehaviorAfterStep();
};
