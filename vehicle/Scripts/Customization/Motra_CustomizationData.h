#pragma once

#include "engine/core/Fields.h"

/// The tuning part of a loadout.
struct Motra_CustomizationData {
    bool initialized = false;  ///< false while no tuning has been chosen or taken from the vehicle
    float suspensionDistanceFront = 0.2f, suspensionDistanceRear = 0.2f;          ///< m
    float suspensionSpringForceFront = 55000, suspensionSpringForceRear = 55000;  ///< N/m
    float suspensionDamperFront = 3500, suspensionDamperRear = 3500;              ///< N s/m
    float suspensionTargetFront = 0.5f, suspensionTargetRear = 0.5f;  ///< at rest: 0 compressed .. 1 extended
    float cambersFront = 0, cambersRear = 0;                          ///< degrees

    // Stored and streamed, but applied to no vehicle.
    float gearShiftingThreshold = 0.8f, clutchThreshold = 0.1f;
    bool counterSteering = true, steeringLimiter = true;
    bool ABS = false, ESP = false, TCS = false, SH = false, NOS = false;
    bool revLimiter = false, automaticTransmission = false;

    Color headlightColor = Colors::white, wheelSmokeColor = Colors::white;

    bool operator==(const Motra_CustomizationData&) const = default;
    bool HasChanges(const Motra_CustomizationData* other) const { return !other || *this != *other; }

    FIELDS(initialized, suspensionDistanceFront, suspensionDistanceRear, suspensionSpringForceFront,
           suspensionSpringForceRear, suspensionDamperFront, suspensionDamperRear, suspensionTargetFront,
           suspensionTargetRear, cambersFront, cambersRear, gearShiftingThreshold, clutchThreshold, counterSteering,
           steeringLimiter, ABS, ESP, TCS, SH, NOS, revLimiter, automaticTransmission, headlightColor, wheelSmokeColor)
};
