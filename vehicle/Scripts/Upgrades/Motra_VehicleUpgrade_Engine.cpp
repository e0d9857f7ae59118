/*
 * Links the engine upgrade to the engine's maximum torque.
 */
#include "vehicle/Scripts/Upgrades/Motra_VehicleUpgrade_Engine.h"

#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Engine.h"

const float* Motra_VehicleUpgrade_Engine::Target() const {
    return Car().Engine() ? &Car().Engine()->maximumTorqueAsNM : nullptr;
}

// Needs no null test, because UpdateStats writes only after Target has found the engine.
void Motra_VehicleUpgrade_Engine::Write(float value) { Car().Engine()->maximumTorqueAsNM = value; }

std::string_view Motra_VehicleUpgrade_Engine::MissingTargetMessage() const {
    return "Engine couldn't found in the vehicle. Motra_VehicleUpgrade_Engine needs it to upgrade the engine level";
}
