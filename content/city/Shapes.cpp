/*
 * Turns simple sizes and lines into quads, extrusions and lathed bodies on a MeshBuilder.
 * Coordinates are relative to the frame that is open on the builder, and nothing is kept here
 * between calls. Corners of the flat shapes are listed clockwise as seen from the side they face,
 * and a new shape has to do the same to be visible from there.
 */
#include "content/city/Shapes.h"

#include "content/kit/Lettering.h"

namespace Shapes {

Outline Rectangle(Vec2 size, Vec2 middle, float chamfer) {
    Outline outline = MeshBuilder::Rectangle(size, chamfer);
    for (Vec2& corner : outline) corner += middle;
    return outline;
}

Outline Plan(const Polyline& loop) {
    Outline outline;
    // Starts at 1 because a loop repeats its first point at the end: five points give four
    // corners. An empty loop gives an empty outline.
    for (size_t i = 1; i < loop.size(); ++i) outline.push_back({loop[i].x, loop[i].z});
    return outline;
}

Polyline Raised(Polyline line, float height) {
    for (Vec3& point : line) point.y += height;
    return line;
}

void Block(MeshBuilder& mesh, Vec3 foot, Vec3 size) {
    const Outline outline = Rectangle({size.x, size.z}, {foot.x, foot.z});
    mesh.Extrude(outline, foot.y, foot.y + size.y, MeshBuilder::Ends::Open);
    // The sides are extruded without ends, so this patch is the lid.
    Patch(mesh, foot + kUp * size.y, {size.x, size.z});
}

void Beam(MeshBuilder& mesh, Vec3 from, Vec3 to, float thickness) {
    mesh.Sweep(Rectangle(Vec2(thickness)), {from, to}, MeshBuilder::Ends::Open);
}

void Panel(MeshBuilder& mesh, Vec3 middle, Vec2 size) {
    const Vec3 x = kRight * (size.x / 2), y = kUp * (size.y / 2);
    mesh.Quad(middle + x - y, middle + x + y, middle - x + y, middle - x - y);
}

void Patch(MeshBuilder& mesh, Vec3 middle, Vec2 size) {
    const Vec3 x = kRight * (size.x / 2), z = kForward * (size.y / 2);
    mesh.Quad(middle - x - z, middle - x + z, middle + x + z, middle + x - z);
}

void Text(MeshBuilder& mesh, std::string_view text, Vec3 middle, Vec2 box) {
    const float half = Lettering::Height(text, box) * 0.095f;
    for (const Lettering::Stroke& stroke : Lettering::Strokes(text, box)) {
        // Whoever reads it looks along -z, and has -x on the right.
        const Vec3 from = middle + Vec3(-stroke.from.x, stroke.from.y, 0),
                   to = middle + Vec3(-stroke.to.x, stroke.to.y, 0);
        // The caps lengthen each stroke a little at both ends, so that strokes meeting at a corner
        // overlap there.
        const Vec3 across = Cross(Normalized(to - from), kForward) * half, cap = Normalized(to - from) * (half * 0.6f);
        mesh.Quad(from - cap - across, from - cap + across, to + cap + across, to + cap - across);
    }
}

void Turned(MeshBuilder& mesh, Vec3 foot, const Outline& profile, int sides) {
    const MeshBuilder::Scope scope = mesh.At(foot);
    // Ten sides turn by 36 degrees each and are still smoothed, while the 90 degrees of a
    // four-sided body stay sharp.
    mesh.smoothAngle = 38;
    mesh.Lathe(profile, sides);
}

void Band(MeshBuilder& mesh, const Polyline& line, Vec2 left, Vec2 right) {
    const Polyline lefts = Raised(Polylines::Offset(line, left.x), left.y);
    const Polyline rights = Raised(Polylines::Offset(line, right.x), right.y);
    float along = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        // Texture distance grows by the mean length of the two edges, so that curves stretch it
        // evenly. Exchange returns the old total and stores the new one, which makes each quad
        // start where the last ended.
        const float from =
            std::exchange(along, along + Distance(lefts[i - 1], lefts[i]) / 2 + Distance(rights[i - 1], rights[i]) / 2);
        mesh.Quad(lefts[i - 1], lefts[i], rights[i], rights[i - 1], {left.x, from}, {right.x, along});
    }
}

}  // namespace Shapes
