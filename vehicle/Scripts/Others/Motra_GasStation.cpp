/*
 * Hands `refillSpeed` to the fuel tank of the vehicle behind a collider in the trigger.
 */
#include "vehicle/Scripts/Others/Motra_GasStation.h"

#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Damage.h"
#include "vehicle/Scripts/Vehicle/Motra_FuelTank.h"

void Motra_GasStation::OnTriggerStay(Collider& other) {
    const Motra_CarController* vehicle = VehicleOf(other);
    // The tank is reached through the add-ons manager, so that has to exist first.
    if (!vehicle || !vehicle->Damage() || !vehicle->OtherAddonsManager()) return;
    if (Motra_FuelTank* tank = vehicle->OtherAddonsManager()->FuelTank()) tank->Refill(refillSpeed);
}
