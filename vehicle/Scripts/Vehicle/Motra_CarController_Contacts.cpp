/*
 * Passes a vehicle's contacts and wheel pressure changes on to its damage, particle and audio
 * modules, skipping those it lacks. The beginning and the lasting of a contact also raise the
 * shared collision event, before the modules react.
 */
#include "vehicle/Scripts/Event/Motra_Events.h"
#include "vehicle/Scripts/Vehicle/Motra_Audio.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Damage.h"
#include "vehicle/Scripts/Vehicle/Motra_Particles.h"

void Motra_CarController::OnContactBegin(const Contact& contact) {
    Motra_Events::Event_OnMotraCollision(*this, contact);
    // A replayed vehicle takes no damage from the contact, but its particles and sounds still
    // react.
    if (Motra_Damage* damage = Damage(); damage && !replayed) damage->OnCollision(contact);
    if (Motra_Particles* particles = Particles()) particles->OnCollision(contact);
    if (Motra_Audio* audio = Audio()) audio->OnCollision(contact);
}

void Motra_CarController::OnContactStay(const Contact& contact) {
    // The same event as at the beginning, so a listener cannot count impacts by it.
    Motra_Events::Event_OnMotraCollision(*this, contact);
    if (Motra_Particles* particles = Particles()) particles->OnCollisionStay(contact);
}

void Motra_CarController::OnContactEnd(const Contact& contact) {
    if (Motra_Particles* particles = Particles()) particles->OnCollisionExit(contact);
}

void Motra_CarController::OnWheelDeflated() {
    if (Motra_Audio* audio = Audio()) audio->DeflateWheel();
}

void Motra_CarController::OnWheelInflated() {
    if (Motra_Audio* audio = Audio()) audio->InflateWheel();
}
