/*
 * Computes a level's value from a base and has the subclass write it.
 */
#include "vehicle/Scripts/Upgrades/Motra_VehicleUpgrade_Performance.h"

#include "engine/core/Log.h"

void Motra_VehicleUpgrade_Performance::UpdateStats() {
    const float* current = CheckTarget();
    if (!current) return;
    float& base = BaseValue();
    // Taken only once: reading an already raised value as the base would make the levels compound.
    if (base <= 0) base = *current;
    Write(Lerp(base, TopValue(), static_cast<float>(level_) / kTopLevel));
}

void Motra_VehicleUpgrade_Performance::Restore() {
    level_ = 0;
    // At level 0 this writes the base back.
    UpdateStats();
}

const float* Motra_VehicleUpgrade_Performance::CheckTarget() {
    if (const float* target = Target()) return target;
    Log::Error("{}", MissingTargetMessage());
    SetEnabled(false);
    return nullptr;
}
