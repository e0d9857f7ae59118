#pragma once

#include "content/city/CityCanvas.h"

/// Each kind of building fills a plot, with its front to the plot's front.
namespace Buildings {

void Tower(CityCanvas& canvas, const Plot& plot, float height);
/// Flats or offices over shops.
void Terrace(CityCanvas& canvas, const Plot& plot, int storeys);
/// With its garden.
void House(CityCanvas& canvas, const Plot& plot);
void Warehouse(CityCanvas& canvas, const Plot& plot);
void Tanks(CityCanvas& canvas, const Plot& plot);
void Containers(CityCanvas& canvas, const Plot& plot);
/// Crates and drums.
void Stockpile(CityCanvas& canvas, const Plot& plot);

// Parts, in the canvas's current frame. Outlines are clockwise.

/// With a whole number of windows on each side.
void Walls(CityCanvas& canvas, const CityCanvas::Outline& outline, float bottom, float top, Finish facade, Color color);
/// One front from the atlas, facing +z.
void Shop(CityCanvas& canvas, int shop, float width);
/// A ground floor of shops all round.
void Shops(CityCanvas& canvas, const CityCanvas::Outline& outline);
/// A flat roof with a cornice.
void FlatRoof(CityCanvas& canvas, Vec2 size, float height, Color trim);
/// Its ridge runs along x, and is shorter than the house by `hip` at each end; with no hip the ends are gables.
void PitchedRoof(CityCanvas& canvas, Vec3 foot, Vec3 size, float hip, Color tiles, Color gable);
/// An advertisement on legs, facing +z.
void Billboard(CityCanvas& canvas, Vec3 foot, float legs);

}  // namespace Buildings
