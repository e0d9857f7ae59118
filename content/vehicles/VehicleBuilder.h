#pragma once

#include "content/cars/CarModel.h"
#include "content/vehicles/VehicleSetup.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_OtherAddons.h"

enum class VehicleRole {
    Player,
    Police,
    Rival  ///< a computer-driven racer or suspect
};

/// A vehicle's template while it is put together. Each step of the build takes one.
struct VehicleBuild {
    SceneObject& root;
    std::string name;  ///< of the model and its setup
    VehicleRole role;
    const VehicleSetup& setup;
    CarModel model;
    Motra_CarController& car;

    bool IsComputerDriven() const { return role != VehicleRole::Player; }
    /// The wheel module under `model.wheels[index]`.
    Motra_WheelCollider& WheelAt(int index) const { return *car.AllWheelColliders().at(index); }

    /// Each goes on a new child at the vehicle's origin, named after its class.
    template <class Module>
    Module& AddModule() const {
        return AddUnder<Module>(root);
    }
    template <class Addon>
    Addon& AddAddon() const {
        return AddUnder<Addon>(car.OtherAddonsManager()->Object());
    }
    template <class T>
    static T& AddUnder(SceneObject& parent) {
        return parent.AddChild(std::string(T::kClassName)).template Add<T>();
    }
};

/// Builds a whole vehicle on the root of a template; the game adds its own components to what this returns.
/// `name` is one of `kPlayerCars` or "Police".
VehicleBuild BuildVehicle(SceneObject& root, const std::string& name, VehicleRole role);
