#pragma once

#include <array>

/// Each is a template "Player Vehicles/<name>". Nothing depends on their order, which is the garage's only to read
/// alike: the garage's is that of assets/Ostrel_PlayerVehicles.json, where a new car goes at the end whatever its
/// price, since saves refer to cars by their place there.
inline constexpr std::array kPlayerCars{"Hatchback", "Coupe", "SUV", "Supercar"};

/// Registers the vehicle package's data, the surfaces under "Surfaces/", the cameras and the cars.
void RegisterVehicles();
