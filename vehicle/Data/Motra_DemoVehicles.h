#pragma once

#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"

/// The vehicles that the demo scenes offer.
struct Motra_DemoVehicles : Asset {
    static Shared<Motra_DemoVehicles> Instance() { return Resources::Load<Motra_DemoVehicles>("Motra_DemoVehicles"); }

    std::vector<Shared<Template>> vehicles;

    FIELDS(vehicles)
};
