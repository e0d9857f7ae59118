#pragma once

#include "vehicle/Scripts/Base/Motra_GenericComponent.h"

/// Marks its object's position as a point of a route.
class Motra_Waypoint : public Motra_GenericComponent {
    COMPONENT(Motra_Waypoint, Motra_GenericComponent)
};
