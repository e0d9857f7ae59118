#pragma once

#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"

/// For builders: a template for each manager that a customizer can have.
struct Motra_CustomizationSetups : Asset {
    static Shared<Motra_CustomizationSetups> Instance() {
        return Resources::Load<Motra_CustomizationSetups>("Motra_CustomizationSetups");
    }

    Shared<Template> customization, decals, neons, paints, sirens, spoilers, upgrades, wheels;

    FIELDS(customization, decals, neons, paints, sirens, spoilers, upgrades, wheels)
};
