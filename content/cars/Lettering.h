#pragma once

#include <string_view>

#include "content/kit/MeshBuilder.h"

/// Adds a word in block capitals, centred on the origin. `place` lays each (right, up) point on a surface.
/// Only the letters that cars need exist; any other leaves a gap.
void AddLettering(MeshBuilder& builder, std::string_view word, float height, const std::function<Vec3(Vec2)>& place);
