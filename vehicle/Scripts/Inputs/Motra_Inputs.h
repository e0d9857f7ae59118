#pragma once

#include "engine/core/Fields.h"

/// One sample of a driver's hands and feet. It is held as `Shared`: whoever holds one sees later writes into it.
struct Motra_Inputs {
    float throttleInput = 0, brakeInput = 0;
    float steerInput = 0;  ///< -1 left .. 1 right
    float handbrakeInput = 0, clutchInput = 0, nosInput = 0;
    Vec2 mouseInput{};  ///< degrees that the camera is to orbit in this frame

    void Clear() { *this = {}; }

    FIELDS(throttleInput, brakeInput, steerInput, handbrakeInput, clutchInput, nosInput, mouseInput)
};
