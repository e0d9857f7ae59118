#pragma once

#include "vehicle/Scripts/Vehicle/Motra_Axle.h"

/// Lists a vehicle's axles.
class Motra_Axles : public Motra_Component {
    COMPONENT(Motra_Axles, Motra_Component)
public:
    /// While the list is empty, reading fills it with the axles below. Those that were destroyed have left it.
    const std::vector<Ref<Motra_Axle>>& Axles();
    /// Unless it is listed already.
    void Add(Motra_Axle& axle);
    /// If there are none: a front axle that steers and a rear axle with the handbrake, both still without wheels.
    void CreateAxles();

    FIELDS(axles_)

private:
    void FileInto(Motra_CarController& car) override;

    std::vector<Ref<Motra_Axle>> axles_;
};
