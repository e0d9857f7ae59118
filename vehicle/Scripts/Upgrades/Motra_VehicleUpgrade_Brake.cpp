/*
 * Links the brake upgrade to the axles' brake torque.
 */
#include "vehicle/Scripts/Upgrades/Motra_VehicleUpgrade_Brake.h"

#include "vehicle/Scripts/Vehicle/Motra_Axles.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

const float* Motra_VehicleUpgrade_Brake::Target() const {
    // The front axle's torque stands for the vehicle's, and Write gives the result to every axle,
    // so all of them end up equal.
    return Car().FrontAxle() ? &Car().FrontAxle()->maxBrakeTorque : nullptr;
}

void Motra_VehicleUpgrade_Brake::Write(float value) {
    for (Motra_Axle* axle : Car().AxleManager()->Axles()) axle->maxBrakeTorque = value;
}

std::string_view Motra_VehicleUpgrade_Brake::MissingTargetMessage() const {
    return "Axles couldn't found in your vehicle. Motra_VehicleUpgrade_Brake needs it to upgrade the brake level.";
}
