/*
 * Supplies the engine torque to the shared level logic.
 */
#pragma once

#include "vehicle/Scripts/Upgrades/Motra_VehicleUpgrade_Performance.h"

/// Raises the engine's torque.
class Motra_VehicleUpgrade_Engine : public Motra_VehicleUpgrade_Performance {
    COMPONENT(Motra_VehicleUpgrade_Engine, Motra_VehicleUpgrade_Performance)
public:
    // From a base of 200 N m the top gives 230, and level 2 of 5 gives 212.
    Motra_VehicleUpgrade_Engine() : Base(1.15f) {}

    float defEngine = -1;  ///< N m

    FIELDS(defEngine)

private:
    // A missing engine is thus noticed without waiting for an upgrade.
    void OnFrame() override { CheckTarget(); }
    float& BaseValue() override { return defEngine; }
    const float* Target() const override;
    void Write(float value) override;
    std::string_view MissingTargetMessage() const override;
};
