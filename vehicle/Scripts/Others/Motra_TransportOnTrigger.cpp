/*
 * Moves an entering vehicle to the target's position, turned as the target is or as it was before.
 * Trigger colliders are ignored, and so is everything while no target is set.
 */
#include "vehicle/Scripts/Others/Motra_TransportOnTrigger.h"

#include "vehicle/Scripts/Motra.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

void Motra_TransportOnTrigger::OnTriggerEnter(Collider& other) {
    Motra_CarController* vehicle = VehicleOf(other);
    if (!vehicle || other.IsTrigger() || !transportToHere) return;
    const Quat rotation = resetRotation ? transportToHere->Rotation() : vehicle->Object().Rotation();
    Motra::Transport(vehicle, transportToHere->Position(), rotation, resetVelocity);
}
