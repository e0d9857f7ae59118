/*
 * Moves an entering vehicle to the spawn point's position and rotation, ignoring trigger
 * colliders.
 */
#include "vehicle/Scripts/Others/Motra_Teleporter.h"

#include "vehicle/Scripts/Motra.h"

void Motra_Teleporter::OnTriggerEnter(Collider& other) {
    if (other.IsTrigger() || !spawnPoint) return;
    Motra::Transport(VehicleOf(other), spawnPoint->Position(), spawnPoint->Rotation());
}
