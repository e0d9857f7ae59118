#pragma once

#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"

/// The traffic's layers, and the templates from which a scene gets its spawner and the demo its rig.
struct Flox_Settings : Asset {
    static constexpr const char* kTrafficLightsLayer = "Flox_TrafficLight";

    /// Null if the asset is missing.
    static Shared<Flox_Settings> Instance() { return Resources::Load<Flox_Settings>("Flox_Settings"); }

    Shared<Template> trafficSpawner, demoCamera, demoUICanvas;
    bool layerChildren = true;  ///< whether a car's parts go on its layer too
    std::string trafficVehiclesLayer = "Flox_TrafficVehicle";
    std::string trafficLightsLayer = kTrafficLightsLayer;  ///< empty leaves the lights' layers alone

    FIELDS(trafficSpawner, demoCamera, demoUICanvas, layerChildren, trafficVehiclesLayer, trafficLightsLayer)
};
