#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

/// Makes the events that a device would send, for the test driver and for tests. They act in the next frame.
namespace SimulatedInput {

/// By SDL's name: "W", "Space", "F12".
Status Key(std::string_view name, bool down);
/// An axis or button by SDL's name: "leftx", "righttrigger", "a", "dpup".
Status Pad(std::string_view control, float value);
/// In pixels from the top left. Id 0 is the mouse; any other is a finger.
void Pointer(Vec2 position, bool down, int id = 0);
void Wheel(float notches);
/// Reaches the field that has captured the keys.
void Type(std::string_view text);

}  // namespace SimulatedInput
