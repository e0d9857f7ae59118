#pragma once

#include "content/vehicles/VehicleBuilder.h"

// The steps that make a model drive, in the order in which they are needed.

void AddBody(const VehicleBuild& build);
void AddAxles(const VehicleBuild& build);
void AddDrivetrain(const VehicleBuild& build);
void AddControls(const VehicleBuild& build);
void AddAerodynamics(const VehicleBuild& build);
void AddCameraAnchors(const VehicleBuild& build);
