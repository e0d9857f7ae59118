#pragma once

#include "content/city/CityCanvas.h"

namespace Trees {

void Broadleaf(CityCanvas& canvas, Vec3 foot, float height);
void Conifer(CityCanvas& canvas, Vec3 foot, float height);
void Palm(CityCanvas& canvas, Vec3 foot, float height);
/// Mostly broadleaves, of any size.
void Any(CityCanvas& canvas, Vec3 foot);
/// A conifer that is only ever seen from afar, and that nothing can reach.
void Distant(CityCanvas& canvas, Vec3 foot, float height);
void Bush(CityCanvas& canvas, Vec3 foot, float radius, Color color);
/// Low enough to drive through.
void FlowerBed(CityCanvas& canvas, Vec3 middle, float radius);

}  // namespace Trees
