#pragma once

#include "vehicle/Scripts/Others/Motra_VehicleTrigger.h"

/// Fills the tank of a vehicle that stands in it.
class Motra_GasStation : public Motra_VehicleTrigger {
    COMPONENT(Motra_GasStation, Motra_VehicleTrigger)
public:
    float refillSpeed = 1;  ///< litres a second, for each of the vehicle's colliders inside

    FIELDS(refillSpeed)

private:
    void OnTriggerStay(Collider& other) override;
};
