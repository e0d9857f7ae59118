#pragma once

#include "engine/core/Fields.h"

/// One volume for all the sources that are routed through it.
struct SoundGroup : Asset {
    float volume = 1;

    FIELDS(volume)
};
