#pragma once

#include <array>

/// From the cheapest to the dearest. Each is a template "Player Vehicles/<name>".
inline constexpr std::array kPlayerCars{"Hatchback", "Coupe", "SUV", "Supercar"};

/// Registers the vehicle package's data, the surfaces under "Surfaces/", the cameras and the cars.
void RegisterVehicles();
