#pragma once

#include "vehicle/Scripts/Base/Motra_Component.h"

/// Where the rig sits for the view past a wheel.
class Motra_WheelCamera : public Motra_Component {
    COMPONENT(Motra_WheelCamera, Motra_Component)
public:
    /// Has the anchor's body, if there is one, start its interpolation afresh.
    void FixShake() { Start(RestartInterpolation()); }

private:
    Routine RestartInterpolation();
};
