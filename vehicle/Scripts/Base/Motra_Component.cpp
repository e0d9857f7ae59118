/*
 * Links a module to the vehicle above it, on creation or on the first request, whichever comes
 * first. Both ways end in Register, which stores the vehicle and lets the module file itself.
 */
#include "vehicle/Scripts/Base/Motra_Component.h"

#include "engine/core/Log.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

Motra_CarController* Motra_Component::CarController() const {
    if (!carController_)
        if (auto* car = Object().GetInParents<Motra_CarController>(Search::InactiveToo))
            const_cast<Motra_Component*>(this)->Register(car);
    return carController_;
}

// Does not file the module; after null, the next request searches the parents again.
void Motra_Component::SetCarController(Motra_CarController* car) { carController_ = car; }

Motra_CarController& Motra_Component::Car() const {
    CarController();
    return *carController_;
}

void Motra_Component::OnCreate() {
    if (CarController() || !NeedsVehicle()) return;
    Log::Error("Couldn't find Motra_CarController in parent, this component named {} is disabled!", Object().name);
    SetEnabled(false);
}

void Motra_Component::Register(Motra_CarController* car) {
    if (!car) {
        Log::Error(
            "This component named {} is missing Motra_CarController on parent. Be sure this component is a child "
            "object of the Motra_CarController!",
            Description());
        SetEnabled(false);
        return;
    }
    // Stored before filing, so that a FileInto that asks for the vehicle does not register again.
    carController_ = car;
    FileInto(*car);
}
