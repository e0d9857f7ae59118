/*
 * Assembles a whole vehicle from its name: it loads the setup, builds the model and the
 * controller, then hands one build record to each step in turn. Only the player's vehicle gets
 * camera anchors and customization. An unknown name throws before anything is added to the root.
 */
#include "content/vehicles/VehicleBuilder.h"

#include "content/indicators/Indicators.h"
#include "content/vehicles/Bodywork.h"
#include "content/vehicles/Chassis.h"
#include "content/vehicles/Customization.h"
#include "content/vehicles/Equipment.h"
#include "content/vehicles/Lights.h"
#include "content/vehicles/VehicleAudio.h"
#include "engine/storage/Resources.h"

VehicleBuild BuildVehicle(SceneObject& root, const std::string& name, VehicleRole role) {
    const Shared<VehicleSetup> setup = Resources::Load<VehicleSetup>("Cars/" + name);
    if (!setup) throw std::invalid_argument("No car is named " + name);
    // The record refers to the setup without sharing its ownership, so the resource must stay
    // loaded while anyone reads `build.setup`.
    VehicleBuild build{root, name, role, *setup, BuildCarModel(root, name), root.Add<Motra_CarController>()};

    AddBody(build);
    AddAxles(build);
    AddDrivetrain(build);
    AddControls(build);
    AddAerodynamics(build);
    AddAudio(build);
    AddLights(build);
    build.AddModule<Motra_OtherAddons>();
    AddBodywork(build);
    AddEquipment(build);
    AddEffects(build);
    AddHealthIndicators(build);

    if (role == VehicleRole::Player) {
        AddCameraAnchors(build);
        AddCustomization(build);
    }
    AddDamage(build);
    return build;
}
