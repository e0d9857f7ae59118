/*
 * Passes a touch between the two triggers on to the trailer, which decides whether it hooks on.
 */
#include "vehicle/Scripts/Vehicle/Motra_TrailerAttacher.h"

#include "engine/physics/Collider.h"
#include "vehicle/Scripts/Vehicle/Motra_TrailerController.h"

Motra_TrailerController* Motra_TrailerAttacher::Trailer() const {
    return Object().GetInParents<Motra_TrailerController>(Search::InactiveToo);
}

void Motra_TrailerAttacher::ApplyDefaults() {
    Object().SetLayer(Layers::kIgnoreRaycast);
    trigger = &Object().GetOrAdd<BoxCollider>();
    trigger->SetTrigger(true);
    // A vehicle's half is 0.2 wide and a trailer's 1, so the vehicle can back up somewhat off
    // centre.
    trigger->SetSize(CarController() ? Vec3(0.2f, 0.75f, 0.1f) : Vec3(1, 0.5f, 0.1f));
}

void Motra_TrailerAttacher::OnTriggerEnter(Collider& other) {
    const auto* hitch = other.Object().Get<Motra_TrailerAttacher>();
    // Of the two halves that meet, the trailer's acts, on finding a vehicle across from it.
    if (!hitch || !hitch->CarController()) return;
    if (Motra_TrailerController* trailer = Trailer()) trailer->AttachTrailer(*hitch->CarController());
}
