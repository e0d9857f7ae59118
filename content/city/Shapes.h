#pragma once

#include <string_view>

#include "content/city/Polyline.h"
#include "content/kit/MeshBuilder.h"

/// The few-triangle shapes that the city is drawn with.
namespace Shapes {

using Outline = MeshBuilder::Outline;

/// Clockwise; `chamfer` cuts the corners.
Outline Rectangle(Vec2 size, Vec2 middle = {}, float chamfer = 0);
/// A loop seen from above.
Outline Plan(const Polyline& loop);
Polyline Raised(Polyline line, float height);

/// A box without a bottom, standing on `foot`.
void Block(MeshBuilder& mesh, Vec3 foot, Vec3 size);
/// A square bar with open ends.
void Beam(MeshBuilder& mesh, Vec3 from, Vec3 to, float thickness);
/// An upright rectangle that faces +z.
void Panel(MeshBuilder& mesh, Vec3 middle, Vec2 size);
/// A level rectangle that faces up.
void Patch(MeshBuilder& mesh, Vec3 middle, Vec2 size);
/// Flat letters that face +z.
void Text(MeshBuilder& mesh, std::string_view text, Vec3 middle, Vec2 box);
/// A smooth body turned about the upright through `foot`.
void Turned(MeshBuilder& mesh, Vec3 foot, const Outline& profile, int sides);
/// The band between two offsets (right, up) from a line, with a texture that follows the line. It faces up when
/// `left` is the left one.
void Band(MeshBuilder& mesh, const Polyline& line, Vec2 left, Vec2 right);

}  // namespace Shapes
