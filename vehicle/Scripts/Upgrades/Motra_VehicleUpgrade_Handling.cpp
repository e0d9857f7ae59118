/*
 * Links the handling upgrade to the stability module's steering helper.
 */
#include "vehicle/Scripts/Upgrades/Motra_VehicleUpgrade_Handling.h"

#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Stability.h"

const float* Motra_VehicleUpgrade_Handling::Target() const {
    return Car().Stability() ? &Car().Stability()->steerHelperStrength : nullptr;
}

// Relies on UpdateStats having found the module through Target, since it isn't tested again here.
void Motra_VehicleUpgrade_Handling::Write(float value) { Car().Stability()->steerHelperStrength = value; }

std::string_view Motra_VehicleUpgrade_Handling::MissingTargetMessage() const {
    return "Stability component couldn't found in the vehicle. Motra_VehicleUpgrade_Handling needs it to upgrade "
           "handling.";
}
