#pragma once

#include <span>

#include "engine/core/Math.h"

/// Registers the template "AI Vehicles/Police".
void RegisterPolice();
/// From a scene's builder: the fleet, with a car waiting in each bay.
void AddPolice(std::span<const Pose> bays);
