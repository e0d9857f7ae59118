#pragma once

#include "vehicle/Scripts/Others/Motra_VehicleTrigger.h"

/// Repairs a damaged vehicle that drives in.
class Motra_RepairStation : public Motra_VehicleTrigger {
    COMPONENT(Motra_RepairStation, Motra_VehicleTrigger)
private:
    void OnTriggerEnter(Collider& other) override;
};
