#pragma once

#include <string>

/// Registers the template "Player Vehicles/<name>", with the game's components on it, and lets rooms create it.
void RegisterPlayerCar(const std::string& name);
