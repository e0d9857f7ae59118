#pragma once

#include "vehicle/Scripts/Others/Motra_VehicleTrigger.h"

class BoxCollider;

/// Punctures the tyres that roll over it. Its box has to reach up to the wheels' objects.
class Motra_SpikeStrip : public Motra_VehicleTrigger {
    COMPONENT(Motra_SpikeStrip, Motra_VehicleTrigger)
private:
    void OnCreate() override;
    void OnTriggerStay(Collider& other) override;

    Ref<BoxCollider> col_;
};
