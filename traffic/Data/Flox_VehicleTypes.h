#pragma once

#include "engine/core/Fields.h"
#include "engine/storage/Resources.h"

/// The kinds of vehicle that a lane can accept or refuse.
struct Flox_VehicleTypes : Asset {
    enum class VehicleType { Light, Medium, Heavy, Sedan, Taxi, Bus, Exotic, Van, Police };

    /// Null if the asset is missing.
    static Shared<Flox_VehicleTypes> Instance() { return Resources::Load<Flox_VehicleTypes>("Flox_VehicleTypes"); }

    VehicleType vehicleType = VehicleType::Light;

    FIELDS(vehicleType)
};
