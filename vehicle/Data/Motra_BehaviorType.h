/*
 * Gathers the settings of one handling preset: driver aids, steering, differential, limits for a
 * vehicle's own values, and tyre friction. It holds data and no logic, so the code that applies a
 * preset decides what each value does. The defaults make a complete preset with an open
 * differential and with the drift options off.
 */
#pragma once

#include "engine/core/Curve.h"
#include "vehicle/Scripts/Vehicle/Motra_Differential.h"

/// A handling preset. Where it gives a range, a vehicle whose own value lies inside keeps it.
struct Motra_BehaviorType {
    std::string behaviorName = "New Behavior";

    bool ABS = true, ESP = true, TCS = true;
    bool steeringHelper = true, tractionHelper = true, angularDragHelper = false;
    bool highSpeedWheelStabilizer = false, driftMode = false, driftAngleLimiter = false;
    // Goes with driftAngleLimiter, which is off by default.
    float driftAngleLimit = 30;  ///< degrees
    float driftAngleCorrectionFactor = 3;

    /// Over km/h. The input module multiplies the steering by it, so a preset that is used replaces these degrees
    /// with shares of full lock.
    Curve steeringCurve{{{0, 40}, {50, 20}, {100, 11}, {150, 6}, {200, 5}}};
    float steeringSensitivity = 1;
    bool counterSteering = true, limitSteering = true;
    Motra_Differential::DifferentialType differentialType = Motra_Differential::DifferentialType::Open;

    // From here on, a Minimum and a Maximum of the same name form one range. With 0.5 to 1, a
    // vehicle whose own value is 0.7 keeps 0.7. The minimum must not exceed the maximum, or no
    // value could lie inside.
    float counterSteeringMinimum = 0.5f, counterSteeringMaximum = 1;
    float steeringSpeedMinimum = 0.5f, steeringSpeedMaximum = 1;
    float steeringHelperStrengthMinimum = 0.1f, steeringHelperStrengthMaximum = 1;
    float tractionHelperStrengthMinimum = 0.1f, tractionHelperStrengthMaximum = 1;
    // A single value rather than a range, unlike its neighbours.
    float angularDrag = 0.1f;
    float angularDragHelperMinimum = 0.1f, angularDragHelperMaximum = 1;
    // Has no maximum beside it, so the preset sets only a lower bound.
    float antiRollMinimum = 500;  ///< N
    float gearShiftingThreshold = 0.8f;
    float gearShiftingDelayMinimum = 0.15f, gearShiftingDelayMaximum = 0.5f;  ///< s

    /// The tyres' friction curves, front and rear.
    float forwardExtremumSlip_F = 0.4f, forwardExtremumValue_F = 1;
    // Grip rises to the extremum and falls off to the asymptote as slip grows. By default the
    // front tyres peak at 1 at a slip of 0.4 and are down to 0.5 at 0.8. The asymptote's slip
    // should stay above the extremum's.
    float forwardAsymptoteSlip_F = 0.8f, forwardAsymptoteValue_F = 0.5f;
    float forwardExtremumSlip_R = 0.4f, forwardExtremumValue_R = 0.95f;
    float forwardAsymptoteSlip_R = 0.75f, forwardAsymptoteValue_R = 0.5f;
    float sidewaysExtremumSlip_F = 0.4f, sidewaysExtremumValue_F = 1;
    float sidewaysAsymptoteSlip_F = 0.5f, sidewaysAsymptoteValue_F = 0.75f;
    // The rear's sideways peak of 1.05 against 1 in front gives the rear axle slightly more side
    // grip, which works against the tail swinging out.
    float sidewaysExtremumSlip_R = 0.4f, sidewaysExtremumValue_R = 1.05f;
    float sidewaysAsymptoteSlip_R = 0.5f, sidewaysAsymptoteValue_R = 0.8f;

    // Lists all the members above, so a new setting has to be added here as well.
    FIELDS(behaviorName, ABS, ESP, TCS, steeringHelper, tractionHelper, angularDragHelper, highSpeedWheelStabilizer,
           driftMode, driftAngleLimiter, driftAngleLimit, driftAngleCorrectionFactor, steeringCurve,
           steeringSensitivity, counterSteering, limitSteering, differentialType, counterSteeringMinimum,
           counterSteeringMaximum, steeringSpeedMinimum, steeringSpeedMaximum, steeringHelperStrengthMinimum,
           steeringHelperStrengthMaximum, tractionHelperStrengthMinimum, tractionHelperStrengthMaximum, angularDrag,
           angularDragHelperMinimum, angularDragHelperMaximum, antiRollMinimum, gearShiftingThreshold,
           gearShiftingDelayMinimum, gearShiftingDelayMaximum, forwardExtremumSlip_F, forwardExtremumValue_F,
           forwardAsymptoteSlip_F, forwardAsymptoteValue_F, forwardExtremumSlip_R, forwardExtremumValue_R,
           forwardAsymptoteSlip_R, forwardAsymptoteValue_R, sidewaysExtremumSlip_F, sidewaysExtremumValue_F,
           sidewaysAsymptoteSlip_F, sidewaysAsymptoteValue_F, sidewaysExtremumSlip_R, sidewaysExtremumValue_R,
           sidewaysAsymptoteSlip_R, sidewaysAsymptoteValue_R)
};
