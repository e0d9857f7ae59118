#pragma once

#include "content/vehicles/VehicleBuilder.h"

/// Registers assets/Bodywork.json, which says how cars lean and how they take a hit.
void RegisterBodywork();

/// Body tilt, calipers, panels that come off, and a hitch.
void AddBodywork(const VehicleBuild& build);
/// After every step that adds something breakable.
void AddDamage(const VehicleBuild& build);
