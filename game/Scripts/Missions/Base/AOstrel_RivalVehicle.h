#pragma once

#include "game/Scripts/Base/AOstrel_Vehicle.h"

/// A car that the computer drives in a mission. It stands still until the mission lets it go.
class AOstrel_RivalVehicle : public AOstrel_Vehicle {
    COMPONENT(AOstrel_RivalVehicle, AOstrel_Vehicle)
public:
    /// A mission has taken it over, which on a bystander's client none does.
    bool IsInitialized() const { return initialized; }
    /// Another client drives it.
    bool IsCopy() const;

    FIELDS(initialized)

protected:
    void OnEnable() override;
    void OnDisable() override { UnlockControl(); }

    bool initialized = false;
};
