#pragma once

#include "engine/physics/Collider.h"
#include "vehicle/Scripts/Base/Motra_GenericComponent.h"

/// Marks a stretch of a route with the speed it is meant for. Drivers take no notice of it.
class Motra_AIBrakeZone : public Motra_GenericComponent {
    COMPONENT(Motra_AIBrakeZone, Motra_GenericComponent)
public:
    Ref<BoxCollider> trigger;
    float targetSpeed = 50;  ///< km/h

    FIELDS(trigger, targetSpeed)

private:
    void OnCreate() override { trigger = Object().Get<BoxCollider>(); }
};
