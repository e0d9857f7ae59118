/*
 * Finds a collider's vehicle by searching up through its parents, inactive ones included.
 */
#include "vehicle/Scripts/Others/Motra_VehicleTrigger.h"

#include "engine/physics/Collider.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

Motra_CarController* Motra_VehicleTrigger::VehicleOf(const Collider& collider) {
    return collider.Object().GetInParents<Motra_CarController>(Search::InactiveToo);
}
