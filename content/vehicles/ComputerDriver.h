#pragma once

#include "content/city/Polyline.h"
#include "content/vehicles/VehicleBuilder.h"
#include "vehicle/Scripts/Vehicle/Motra_AI.h"

/// Registers assets/ComputerDrivers.json.
void RegisterComputerDrivers();
/// What a mission holds a style of that file to, which its rivals name.
struct DriverStyle {
    Motra_AI::BehaviourType behaviour;
    float throttle;
};
/// Nothing if the file does not read, or has no style of that name.
std::optional<DriverStyle> FindDriverStyle(const std::string& name);
/// Adds a driver that avoids other vehicles. `style` names an entry of that file.
Motra_AI& AddComputerDriver(const VehicleBuild& build, const std::string& style);
/// Makes `object` a route along `loop`, with its waypoints as close together as the drivers are tuned for.
Motra_AIWaypointsContainer& AddRoute(SceneObject& object, const Polyline& loop);
