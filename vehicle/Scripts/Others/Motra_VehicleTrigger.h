#pragma once

#include "engine/physics/Contacts.h"
#include "vehicle/Scripts/Base/Motra_GenericComponent.h"

class Motra_CarController;

/// The base of the volumes that act on vehicles. It goes beside a trigger collider, and hears of each of a vehicle's
/// colliders separately.
class Motra_VehicleTrigger : public Motra_GenericComponent, public TriggerListener {
    COMPONENT(Motra_VehicleTrigger, Motra_GenericComponent)
protected:
    /// Null for a collider that is no part of a vehicle.
    static Motra_CarController* VehicleOf(const Collider& collider);
};
