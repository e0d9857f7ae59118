#pragma once

#include "vehicle/Scripts/Others/Motra_VehicleTrigger.h"

/// Holds back the vehicles in it: the faster they go, the harder.
class Motra_SpeedLimiter : public Motra_VehicleTrigger {
    COMPONENT(Motra_SpeedLimiter, Motra_VehicleTrigger)
public:
    /// After the vehicles' modules, which set the damping too.
    static constexpr int kOrder = 20;

private:
    void OnPhysicsStep() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// A limiter that goes away with cars inside would otherwise leave them held back for good.
    void OnDisable() override;

    std::map<Ref<Motra_CarController>, float> defaultDrag_;  ///< of each vehicle inside
};
