#pragma once

#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"

/// The stock templates of the traffic.
struct Flox_AssetPaths : Asset {
    /// Null if the asset is missing.
    static Shared<Flox_AssetPaths> Instance() { return Resources::Load<Flox_AssetPaths>("Flox_AssetPaths"); }

    std::vector<Shared<Template>> demoVehicles;
    Shared<Template> trafficLight;

    FIELDS(demoVehicles, trafficLight)
};
