#pragma once

#include "vehicle/Scripts/Base/Motra_Component.h"

/// Where the rig sits for the view over the bonnet. With a body and a joint it sways.
class Motra_HoodCamera : public Motra_Component {
    COMPONENT(Motra_HoodCamera, Motra_Component)
public:
    /// Stops the anchor's body from being interpolated on top of the vehicle's.
    void FixShake() { Start(StopInterpolating()); }
    /// Ties a loose joint to the vehicle, or removes it if there is none.
    void CheckJoint();

private:
    void OnFirstFrame() override { CheckJoint(); }
    Routine StopInterpolating();
};
