/*
 * Supplies the speed-specific parts of a performance upgrade: where its base value is stored,
 * which engine value it changes, how that is written, and what is reported without a target.
 */
#pragma once

#include "vehicle/Scripts/Upgrades/Motra_VehicleUpgrade_Performance.h"

/// Raises the top speed.
class Motra_VehicleUpgrade_Speed : public Motra_VehicleUpgrade_Performance {
    COMPONENT(Motra_VehicleUpgrade_Speed, Motra_VehicleUpgrade_Performance)
public:
    Motra_VehicleUpgrade_Speed() : Base(1.1f) {}

    float defMaxSpeed = -1;  ///< km/h

    FIELDS(defMaxSpeed)

private:
    float& BaseValue() override { return defMaxSpeed; }
    const float* Target() const override;
    void Write(float value) override;
    std::string_view MissingTargetMessage() const override;
};
