#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

/// What stands about for vehicles to hit or drive through. Each is a template "Props/<name>" with its origin on the
/// ground, and is driven through along z.
namespace Props {

void Register();
/// Cone, Barrel, Crate, Tyres, Barrier.
void RegisterLoose();
/// FuelBay, FuelStation, RepairStation, SpeedLimiter, SpikeStrip; and Teleporter and Shortcut, which send a vehicle to
/// their child "Destination".
void RegisterStations();
/// Hammer, Press, Shredder, CrashWall.
void RegisterMachines();

SceneObject& Place(const std::string& name, SceneObject& parent, const Pose& pose);
/// From a city scene's builder: the fuel station's trigger, and loose things by the ramps and yards.
void AddToCity();

}  // namespace Props
