#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// Capitals and digits made of straight strokes, for signs that are painted or built.
namespace Lettering {

struct Stroke {
    Vec2 from, to;
};

/// Centred on the origin, and as large as fits in `box`. Other characters are spaces.
std::vector<Stroke> Strokes(std::string_view text, Vec2 box);
/// The height that the letters get in that box.
float Height(std::string_view text, Vec2 box);

}  // namespace Lettering
