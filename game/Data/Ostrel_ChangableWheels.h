/*
 * Lists wheel templates as a data asset, one entry per wheel; the base class finds it by `kName`
 * and caches it for `Instance`.
 */
#pragma once

#include "game/Data/Ostrel_DataAsset.h"

class Template;

/// The game's catalogue of wheels: assets/Ostrel_ChangableWheels.json.
struct Ostrel_ChangableWheels : Ostrel_DataAsset<Ostrel_ChangableWheels> {
    static constexpr const char* kName = "Ostrel_ChangableWheels";

    struct ChangableWheels {
        Shared<Template> wheel;
        FIELDS(wheel)
    };

    std::vector<ChangableWheels> wheels;

    FIELDS(wheels)
};
