#pragma once

#include "content/vehicles/VehicleBuilder.h"

/// Registers the wheels, decals and neons on offer, and the templates of the managers.
void RegisterCustomization();
/// The customizer with all its managers, and this model's spoilers, sirens and places for decals.
void AddCustomization(const VehicleBuild& build);
