/*
 * An asset, loaded by name, that lists the demo cars, with rules that describe the list and limit
 * its length.
 */
#pragma once

#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"

/// The vehicles that the demo scenes offer.
struct Motra_DemoVehicles : Asset {
    static Shared<Motra_DemoVehicles> Instance() { return Resources::Load<Motra_DemoVehicles>("Motra_DemoVehicles"); }

    static constexpr size_t kMostVehicles = 64;

    // An entry can be null, so test it before use.
    std::vector<Shared<Template>> vehicles;

    FIELDS(vehicles)
    RULES({.field = "vehicles",
           .longest = kMostVehicles,
           .names = "demo car",
           .says = "the car-selection demo's cars, as \"Demo Vehicles/<name>\"; null leaves a place empty"})
};
