#pragma once

#include "vehicle/Scripts/Others/Motra_VehicleTrigger.h"

/// Sends a vehicle that drives in, and its trailer, to a standstill somewhere else.
class Motra_Teleporter : public Motra_VehicleTrigger {
    COMPONENT(Motra_Teleporter, Motra_VehicleTrigger)
public:
    Ref<SceneObject> spawnPoint;

    FIELDS(spawnPoint)

private:
    void OnTriggerEnter(Collider& other) override;
};
