/*
 * Ties the upgrade to the engine's maximumSpeed: Target points at the live value, or is null
 * without an engine, while Write needs an engine and calls UpdateMaximumSpeed after storing the
 * value.
 */
#include "vehicle/Scripts/Upgrades/Motra_VehicleUpgrade_Speed.h"

#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Engine.h"

const float* Motra_VehicleUpgrade_Speed::Target() const {
    return Car().Engine() ? &Car().Engine()->maximumSpeed : nullptr;
}

void Motra_VehicleUpgrade_Speed::Write(float value) {
    Car().Engine()->maximumSpeed = value;
    Car().Engine()->UpdateMaximumSpeed();
}

std::string_view Motra_VehicleUpgrade_Speed::MissingTargetMessage() const {
    return "Engine couldn't found in the vehicle. Motra_VehicleUpgrade_Speed needs it to upgrade the speed level";
}
