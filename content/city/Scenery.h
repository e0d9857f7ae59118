#pragma once

#include "content/city/CityCanvas.h"
#include "content/city/CitySites.h"

/// The passes that draw the city from its layout, road graph and sites.
namespace Scenery {

/// Roads, markings, kerbs and pavements.
void Roads(CityCanvas& canvas);
/// Lamps, trees and signs on the pavements.
void StreetFurniture(CityCanvas& canvas);
/// Everything inside the blocks. The park's terrain goes under `root`.
void Districts(CityCanvas& canvas, SceneObject& root);
/// The plaza, forecourts, car parks and ramps.
void Yards(CityCanvas& canvas);
/// The land outside the ring road, its barrier, and the sea and hills beyond.
void Outskirts(CityCanvas& canvas);
void Landmarks(CityCanvas& canvas);

// Shared by the passes

/// `edge` is the back of its pavement.
void Park(CityCanvas& canvas, const Polyline& edge, SceneObject& root);
District DistrictOf(const Polyline& block);
/// The ground that sites and landmarks need, and the ways into them from the road.
const std::vector<Plot>& ReservedPlots();
bool IsReserved(Vec3 point);
Plot PlotOf(const CityLayout::Landmark& landmark);
/// The height of the ground anywhere outside the boundary, and that of the pavements inside it.
float OutskirtsHeight(Vec3 point);
/// A globe on a post.
void Lantern(CityCanvas& canvas, Vec3 foot);
/// Faces +z.
void Bench(CityCanvas& canvas, const Pose& pose);
/// Its arm reaches along +z.
void StreetLamp(CityCanvas& canvas, const Pose& pose, float reach = 2.7f);

}  // namespace Scenery
