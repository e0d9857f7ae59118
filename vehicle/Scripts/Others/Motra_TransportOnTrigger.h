#pragma once

#include "vehicle/Scripts/Others/Motra_VehicleTrigger.h"

/// Sends a vehicle that drives in somewhere else, with or without its speed and heading.
class Motra_TransportOnTrigger : public Motra_VehicleTrigger {
    COMPONENT(Motra_TransportOnTrigger, Motra_VehicleTrigger)
public:
    Ref<SceneObject> transportToHere;
    bool resetVelocity = true;
    bool resetRotation = true;  ///< the vehicle takes the target's

    FIELDS(transportToHere, resetVelocity, resetRotation)

private:
    void OnTriggerEnter(Collider& other) override;
};
