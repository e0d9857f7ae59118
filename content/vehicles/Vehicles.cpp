/*
 * Registers what vehicles need under fixed names, by which later code loads it, such as
 * "Cars/Coupe" for a setup. Some entries are given as functions that make the object, others only
 * as a type and a name.
 */
#include "content/vehicles/Vehicles.h"

#include "content/dashboard/Dashboard.h"
#include "content/game/PlayerCar.h"
#include "content/indicators/Indicators.h"
#include "content/vehicles/Bodywork.h"
#include "content/vehicles/CameraRig.h"
#include "content/vehicles/ComputerDriver.h"
#include "content/vehicles/Customization.h"
#include "content/vehicles/Effects.h"
#include "content/vehicles/VehicleBuilder.h"
#include "vehicle/Data/Motra_ChangableWheels.h"
#include "vehicle/Data/Motra_GroundMaterials.h"
#include "vehicle/Data/Motra_InputActions.h"
#include "vehicle/Data/Motra_Records.h"
#include "vehicle/Data/Motra_Settings.h"

namespace {

void RegisterData() {
    Resources::AddData<Motra_Settings>("Motra_Settings");
    Resources::AddData<Motra_GroundMaterials>("Motra_GroundMaterials");
    Resources::AddData<Motra_ChangableWheels>("Motra_ChangableWheels");
    Resources::AddData<Motra_InputActions>("Motra_InputActions");
    Resources::Add("Motra_Records", [] { return std::make_shared<Motra_Records>(); });
}

/// The friction is what bodies feel; tyres go by the ground materials.
void AddSurface(const std::string& name, float friction) {
    // The function keeps its own copy of the friction, because it can run after `AddSurface` has
    // returned and the parameter is gone.
    Resources::Add("Surfaces/" + name, [friction] {
        auto surface = std::make_shared<SurfaceMaterial>();
        surface->friction = friction;
        return surface;
    });
}

void RegisterSurfaces() {
    for (const char* ground : {"Asphalt", "Grass", "Gravel", "Terrain"}) AddSurface(ground, 0.6f);
    // So that a car glances off a wall instead of sticking to it.
    AddSurface("CarBody", 0);
}

void RegisterCars() {
    // These are full template names, such as "Player Vehicles/Coupe", not the bare names that the
    // setups use.
    Resources::AddNames("player's car", [] {
        std::vector<std::string> names;
        for (const std::string name : kPlayerCars) names.push_back("Player Vehicles/" + name);
        return names;
    });
    // The police car has a setup like the others, but it is left out of the names above and is not
    // registered as a player's car.
    Resources::AddData<VehicleSetup>("Cars/Police");
    // The loop variable is a string, not the array's character pointer, so that + can join it to
    // "Cars/".
    for (const std::string name : kPlayerCars) {
        Resources::AddData<VehicleSetup>("Cars/" + name);
        RegisterPlayerCar(name);
    }
}

}  // namespace

void RegisterVehicles() {
    RegisterData();
    RegisterSurfaces();
    RegisterEffects();
    RegisterIndicators();
    RegisterCameras();
    RegisterDashboard();
    RegisterBodywork();
    RegisterCustomization();
    RegisterCars();
    RegisterComputerDrivers();
}
