/*
 * Holds the default brightness and colour for each kind of vehicle light, and whether lens flares
 * are used.
 */
#pragma once

#include "engine/core/Fields.h"

/// What the builders of vehicles give their lights.
struct Motra_LightSetupData {
    // Headlights start at two and a half times the intensity of the other lights.
    float defaultIntensityForHeadlights = 2.5f, defaultIntensityForBrakeLights = 1;
    float defaultIntensityForReverseLights = 1, defaultIntensityForIndicatorLights = 1;
    // Red, green and blue from 0 to 1: less blue makes the headlights slightly warm.
    Color headlightColor{1, 1, 0.9f}, brakelightColor{1, 0.1f, 0.05f}, taillightColor{1, 0.05f, 0.05f};
    Color reverselightColor{0.9f, 1, 1}, indicatorColor{1, 0.5f, 0};
    bool useLensFlares = true;

    FIELDS(defaultIntensityForHeadlights, defaultIntensityForBrakeLights, defaultIntensityForReverseLights,
           defaultIntensityForIndicatorLights, headlightColor, brakelightColor, taillightColor, reverselightColor,
           indicatorColor, useLensFlares)
};
