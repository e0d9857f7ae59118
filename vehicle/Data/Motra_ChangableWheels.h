#pragma once

#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"

/// The wheel models that a vehicle can be fitted with.
struct Motra_ChangableWheels : Asset {
    struct ChangableWheels {
        Shared<Template> wheel;
        FIELDS(wheel)
    };

    static Shared<Motra_ChangableWheels> Instance() {
        return Resources::Load<Motra_ChangableWheels>("Motra_ChangableWheels");
    }

    std::vector<ChangableWheels> wheels;

    FIELDS(wheels)
};
