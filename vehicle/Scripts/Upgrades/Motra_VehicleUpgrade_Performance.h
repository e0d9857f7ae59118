#pragma once

#include "vehicle/Scripts/Base/Motra_Component.h"

/// Raises one value of a vehicle in equal steps, from its base value at level 0 to `efficiency` times that at the top.
class Motra_VehicleUpgrade_Performance : public Motra_Component {
    COMPONENT(Motra_VehicleUpgrade_Performance, Motra_Component)
public:
    static constexpr int kTopLevel = 5;

    float efficiency;

    int Level() const { return level_; }
    /// A level above the top is ignored.
    void SetLevel(int level) {
        if (level <= kTopLevel) level_ = level;
    }
    /// What the top level gives.
    float TopValue() { return BaseValue() * efficiency; }
    /// Writes the level's value into the vehicle.
    void UpdateStats();
    void Restore();

    FIELDS(level_, efficiency)

protected:
    explicit Motra_VehicleUpgrade_Performance(float topEfficiency) : efficiency(topEfficiency) {}

    /// The vehicle's value. Without the module that has it: null, an error in the log, and this is disabled.
    const float* CheckTarget();

private:
    /// Not above 0 until it has been taken from the vehicle.
    virtual float& BaseValue() = 0;
    virtual const float* Target() const = 0;
    virtual void Write(float value) = 0;
    virtual std::string_view MissingTargetMessage() const = 0;

    int level_ = 0;
};
