/*
 * Supplies the steering helper's strength to the shared level logic.
 */
#pragma once

#include "vehicle/Scripts/Upgrades/Motra_VehicleUpgrade_Performance.h"

/// Raises the strength of the steering helper.
class Motra_VehicleUpgrade_Handling : public Motra_VehicleUpgrade_Performance {
    COMPONENT(Motra_VehicleUpgrade_Handling, Motra_VehicleUpgrade_Performance)
public:
    // From a base of 0.5 the top gives 0.6, and level 3 of 5 gives 0.56.
    Motra_VehicleUpgrade_Handling() : Base(1.2f) {}

    // Not above 0 means not yet taken from the vehicle.
    float defHandling = -1;

    FIELDS(defHandling)

private:
    void OnFrame() override { CheckTarget(); }
    float& BaseValue() override { return defHandling; }
    const float* Target() const override;
    void Write(float value) override;
    std::string_view MissingTargetMessage() const override;
};
