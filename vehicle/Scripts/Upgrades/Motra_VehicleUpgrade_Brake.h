/*
 * Supplies the brake torque to the shared level logic.
 */
#pragma once

#include "vehicle/Scripts/Upgrades/Motra_VehicleUpgrade_Performance.h"

/// Raises the brake torque of every axle.
class Motra_VehicleUpgrade_Brake : public Motra_VehicleUpgrade_Performance {
    COMPONENT(Motra_VehicleUpgrade_Brake, Motra_VehicleUpgrade_Performance)
public:
    // From a base of 2000 N m the top gives 2400, and level 3 of 5 gives 2240.
    Motra_VehicleUpgrade_Brake() : Base(1.2f) {}

    // Stays at -1 until the first update takes the vehicle's torque.
    float defBrake = -1;  ///< N m

    FIELDS(defBrake)

private:
    float& BaseValue() override { return defBrake; }
    const float* Target() const override;
    void Write(float value) override;
    std::string_view MissingTargetMessage() const override;
};
