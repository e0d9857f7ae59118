#pragma once

#include <span>

#include "content/city/Polyline.h"
#include "engine/core/Color.h"

class SceneObject;

/// The city as the minimap shows it: one flat, unlit mesh.
namespace CityMap {

inline constexpr Color kCountryside = Color::Hex(0x1b2c2a);

/// Only the minimap's camera sees it.
int Layer();
/// `footprints` are the outlines of what stands in the city; the small ones are left out.
void AddTo(SceneObject& city, std::span<const Polyline> footprints);

}  // namespace CityMap
