#pragma once

#include "engine/core/Curve.h"
#include "vehicle/Scripts/Base/Motra_Component.h"
#include "vehicle/Scripts/Inputs/Motra_Inputs.h"

/// Takes the player's or an outside driver's sample, and helps it with reversing and steering. While the player drives,
/// it also works the vehicle's switches.
class Motra_Input : public Motra_Component {
    COMPONENT(Motra_Input, Motra_Component)
public:
    /// After the input manager, so that a key acts in the frame in which it is pressed.
    static constexpr int kOrder = 1;

    bool overridePlayerInputs = false;    ///< `inputs` is an outside driver's
    bool overrideExternalInputs = false;  ///< only the dead zones apply, as for a recording
    Shared<Motra_Inputs> inputs = std::make_shared<Motra_Inputs>();

    /// The results, which the vehicle's root reads.
    float throttleInput = 0, steerInput = 0, brakeInput = 0, handbrakeInput = 0, clutchInput = 0, nosInput = 0;

    Curve steeringCurve{{{0, 1}, {100, 0.55f}, {200, 0.35f}}};  ///< share of full lock over km/h
    bool steeringLimiter = true, counterSteering = true;
    float counterSteerFactor = 0.5f;
    bool autoReverse = true, inverseThrottleBrakeOnReverse = true, cutThrottleWhenShifting = true;
    bool applyBrakeOnDisable = false, applyHandBrakeOnDisable = true;  ///< while the vehicle cannot be controlled
    float steeringDeadzone = 0.05f, throttleDeadzone = 0.05f, brakeDeadzone = 0.05f;
    float handbrakeDeadzone = 0.05f, nosDeadzone = 0.05f, clutchDeadzone = 0.05f;

    /// The caller drives from now on, by writing into that sample. A change of the vehicle's control drops the sample,
    /// so a driver hands it in again at every step.
    void OverrideInputs(Shared<Motra_Inputs> overridedInputs);
    void DisableOverrideInputs() { overridePlayerInputs = false; }
    void ResetInputs();
    void Reload() override { ResetInputs(); }
    static float ApplyDeadzone(float input, float deadzone);
    /// For builders: eases the steering curve's first segments.
    void ApplyDefaults();

    FIELDS(overridePlayerInputs, overrideExternalInputs, throttleInput, steerInput, brakeInput, handbrakeInput,
           clutchInput, nosInput, steeringCurve, steeringLimiter, counterSteering, counterSteerFactor, autoReverse,
           inverseThrottleBrakeOnReverse, cutThrottleWhenShifting, applyBrakeOnDisable, applyHandBrakeOnDisable,
           steeringDeadzone, throttleDeadzone, brakeDeadzone, handbrakeDeadzone, nosDeadzone, clutchDeadzone)

private:
    void FileInto(Motra_CarController& car) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// Whether it differs from the last time.
    bool NoteControl();
    void PlayerInputs();
    void VehicleControlledInputs();
    void ReverseAutomatically();
    void CounterSteer();
    void LimitSteering();

    /// Calls `action(module, arguments...)` for each event, while the player drives and `find(car)` gives a module.
    /// The action returns the text for the informer.
    template <class Find, class Action, class... Args>
    void Handle(Event<Args...>& event, Find find, Action action);
    void HandleEngine();
    void HandleDrivingAids();
    void HandleGearbox();
    void HandleLights();
    void HandleRecorder();
    void HandleTrailer();

    bool oldCanControl_ = false, oldExternalControl_ = false;
    std::optional<Tracked> subscriptions_;  ///< they all end with it
};
