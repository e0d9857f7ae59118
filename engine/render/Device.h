#pragma once

#include <string>

/// What the game runs on, for reports. A name that the system does not tell is "Unknown".
namespace Device {

std::string Platform();
std::string Model();
std::string Processor();
/// "None" while no window is open.
std::string Gpu();
int MemoryMB();

}  // namespace Device
