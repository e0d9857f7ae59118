#pragma once

#include "content/vehicles/VehicleBuilder.h"
#include "vehicle/Scripts/Upgrades/Motra_PoliceLights.h"
#include "vehicle/Scripts/Vehicle/Motra_Light.h"

/// The light switches and every lamp; on a model with a light bar, the siren lights too.
void AddLights(const VehicleBuild& build);
/// One lamp that shines away from the middle of its vehicle, on a new child of `parent`, which is at that origin.
Motra_Light& AddLamp(SceneObject& parent, Motra_Light::LightType type, const CarModel::Lamp& lamp);
/// Makes `object` flash a red and a blue beacon, whose positions are in its frame.
Motra_PoliceLights& AddSirenLights(SceneObject& object, const CarModel::Pair<CarModel::Lamp>& beacons);
