/*
 * Wraps the player's input actions in an asset that Instance loads by name.
 */
#pragma once

#include "engine/input/InputActions.h"
#include "engine/storage/Resources.h"

/// The player's controls.
struct Motra_InputActions : Asset {
    static Shared<Motra_InputActions> Instance() { return Resources::Load<Motra_InputActions>("Motra_InputActions"); }

    InputActions inputActions;

    FIELDS(inputActions)
};
