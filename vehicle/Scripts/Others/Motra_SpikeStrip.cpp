/*
 * Deflates each wheel whose object lies within the box's world bounds while a collider of its
 * vehicle stays in the trigger, and marks the vehicle damaged if it has a damage module.
 */
#include "vehicle/Scripts/Others/Motra_SpikeStrip.h"

#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Damage.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

void Motra_SpikeStrip::OnCreate() {
    col_ = &Object().GetOrAdd<BoxCollider>();
    col_->SetTrigger(true);
}

void Motra_SpikeStrip::OnTriggerStay(Collider& other) {
    const Motra_CarController* vehicle = VehicleOf(other);
    if (!vehicle || !IsEnabled() || !col_) return;
    const Bounds spikes = col_->WorldBounds();
    for (Motra_WheelCollider* wheel : vehicle->AllWheelColliders()) {
        if (!spikes.Contains(wheel->Object().Position())) continue;
        wheel->Deflate();
        if (Motra_Damage* damage = vehicle->Damage()) damage->MarkDamaged();
    }
}
