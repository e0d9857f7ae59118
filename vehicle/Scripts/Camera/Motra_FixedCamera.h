#pragma once

#include "vehicle/Scripts/Base/Motra_Singleton.h"

class Motra_CarController;

/// A mount for the rig at the roadside. It zooms as the vehicle passes, and then jumps ahead of it.
class Motra_FixedCamera : public Motra_Singleton<Motra_FixedCamera> {
    COMPONENT(Motra_FixedCamera, Motra_GenericComponent)
public:
    float maxDistance = 50;  ///< m
    float minimumFOV = 20, maximumFOV = 60;
    bool canTrackNow = false;  ///< the rig sets it

    void ChangePosition();

    FIELDS(maxDistance, minimumFOV, maximumFOV, canTrackNow)

private:
    void OnLateFrame() override;
    const Motra_CarController* TrackedVehicle() const;
};
