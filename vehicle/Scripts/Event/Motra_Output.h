#pragma once

#include "engine/core/Fields.h"

/// What one stage of the drivetrain hands to the next.
struct Motra_Output {
    float NM = 0;
    float RPM = 0;  ///< no stage fills it

    FIELDS(NM, RPM)
};

using Motra_Event_Output = Event<const Motra_Output&>;
