#include "vehicle/Scripts/Event/Motra_Events.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

void Motra_CarController::OnContactBegin(const Contact& contact) {
    Motra_Events::Event_OnMotraCollision(*this, contact);
}

void Motra_CarController::OnContactStay(const Contact& contact) {
    Motra_Events::Event_OnMotraCollision(*this, contact);
}

void Motra_CarController::OnContactEnd([[maybe_unused]] const Contact& contact) {}
