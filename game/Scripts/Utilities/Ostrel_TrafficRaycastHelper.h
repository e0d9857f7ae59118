#pragma once

/// Hides the mission markers, which are triggers in the streets, from the rays of every traffic car that spawns.
namespace Ostrel_TrafficRaycastHelper {

/// Once the scene's markers are listed. Without any it warns, and the cars keep their masks.
void Initialize();
void Cleanup();

}  // namespace Ostrel_TrafficRaycastHelper
