#pragma once

#include <filesystem>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

/// The picture that the player sees. It has a size also without a display.
namespace Screen {

/// In pixels; 1280 by 720 until it is set.
int Width();
int Height();
inline Vec2 Size() { return Vec2(Width(), Height()); }
/// The window calls this when it is resized; without one, the program or a test does.
void SetSize(int width, int height);

/// Draws the scene as it stands and writes it as a PNG. Fails without a display.
Status Capture(const std::filesystem::path& file);

}  // namespace Screen
