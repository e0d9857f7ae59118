/*
 * Repairs the vehicle that an entering collider belongs to, if any.
 */
#include "vehicle/Scripts/Others/Motra_RepairStation.h"

#include "vehicle/Scripts/Motra.h"

void Motra_RepairStation::OnTriggerEnter(Collider& other) {
    if (Motra_CarController* vehicle = VehicleOf(other)) Motra::Repair(*vehicle);
}
