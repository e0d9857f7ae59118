/*
 * Makes the solids of the builder, nearly all of them as a skin over rings of points. Outlines in
 * two dimensions become rings, either level or square to a direction, and Loft joins the rings,
 * closes the ends and sees to it that the skin faces outwards. Lathe and Ribbon go to Grid
 * instead, so there the direction of the profile decides which side is the front. Box alone is put
 * together from plain quads and is never smoothed.
 */
#include "content/kit/MeshBuilder.h"

namespace {

using Outline = MeshBuilder::Outline;
using Points = MeshBuilder::Points;

Points LevelRing(const Outline& outline, Vec3 center) {
    Points ring;
    for (Vec2 point : outline) ring.push_back(center + Vec3(point.x, 0, point.y));
    return ring;
}

// The outline lies in the pose's own xy plane, square to the direction in which it looks.
Points PlacedRing(const Outline& outline, const Pose& pose) {
    Points ring;
    for (Vec2 point : outline) ring.push_back(pose.ToWorld(Vec3(point, 0)));
    return ring;
}

Vec3 Middle(const Points& ring) {
    Vec3 sum(0);
    for (Vec3 point : ring) sum += point;
    return sum / static_cast<float>(ring.size());
}

/// Whether a grid over the rings, as they run, would face outwards.
bool RunsOutwards(const std::vector<Points>& rings) {
    // Adds up the rings' area vectors along each step, which is positive if the rings turn the
    // right way. A unit cube gives 4, four times its volume; only the sign matters. Taking both
    // rings of a step lets one of them shrink to a point.
    float volume = 0;
    for (size_t r = 1; r < rings.size(); ++r) {
        const Vec3 step = Middle(rings[r]) - Middle(rings[r - 1]);
        for (const Points* ring : {&rings[r - 1], &rings[r]})
            for (size_t i = 2; i < ring->size(); ++i)
                volume += Dot(Cross((*ring)[i - 1] - ring->front(), (*ring)[i] - ring->front()), step);
    }
    return volume >= 0;
}

// Needs at least two points, which the callers check. If the path ends where it began, the
// neighbours are taken from across the seam, so that the first and last rings coincide.
std::vector<Points> RingsAlong(const Outline& outline, const Points& path) {
    const size_t last = path.size() - 1;
    const bool loops = last > 1 && path.front() == path.back();
    std::vector<Points> rings;
    for (size_t i = 0; i <= last; ++i) {
        // At the start of an open path this is the difference of a point with itself, and so is
        // `out` at its end. The ring there follows the one segment it has.
        const Vec3 in = Normalized(path[i] - path[i > 0 ? i - 1 : loops ? last - 1 : i]);
        const Vec3 out = Normalized(path[i < last ? i + 1 : loops ? 1 : i] - path[i]);
        const Vec3 along = Normalized(in + out);
        Points ring = PlacedRing(outline, {path[i], LookAlong(along)});
        if (LengthSquared(in) > 0 && LengthSquared(out) > 0) {
            const Vec3 bend = Normalized(out - in);
            // Keeps the width of the segments through a bend. At 90 degrees the dot product is
            // 0.71, so points move out by 1 / 0.71 - 1, or 41 %. The floor of 0.3 limits the reach
            // of sharp bends to 3.3 times.
            const float stretch = 1 / std::max(Dot(along, out), 0.3f) - 1;
            for (Vec3& point : ring) point += bend * Dot(point - path[i], bend) * stretch;
        }
        rings.push_back(std::move(ring));
    }
    return rings;
}

}  // namespace

// Starts at (0, radius) and goes on towards positive x. The first point is not repeated at the
// end; Loft and Lathe close the ring themselves.
Outline MeshBuilder::Circle(float radius, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * kPi * i / sides;
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * radius);
    }
    return outline;
}

Outline MeshBuilder::Rectangle(Vec2 size, float cornerRadius, int steps) {
    if (cornerRadius <= 0) steps = 0;
    Outline outline;
    float quarter = 0;
    for (Vec2 corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
        for (int i = 0; i <= steps; ++i) {
            // Each corner covers a quarter turn with steps + 1 points. For a size of (4, 2), a
            // radius of 0.5 and one step, the first gives (1.5, 1) and (2, 0.5). Without rounding
            // there is one point per corner, and the max avoids a division by zero.
            const float angle = kPi / 2 * (quarter + static_cast<float>(i) / std::max(steps, 1));
            outline.push_back(corner * (size / 2.f - cornerRadius) +
                              Vec2(std::sin(angle), std::cos(angle)) * cornerRadius);
        }
        ++quarter;
    }
    return outline;
}

void MeshBuilder::Box(Vec3 center, Vec3 size) {
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.f, 1.f}) {
            Vec3 out(0), u(0), v(0);
            out[axis] = side * size[axis] / 2;
            // `side` is in `u` as well as in `out`, which reverses the order of the corners on the
            // opposite face so that both face outwards.
            u[(axis + 1) % 3] = side * size[(axis + 1) % 3] / 2;
            v[(axis + 2) % 3] = size[(axis + 2) % 3] / 2;
            const Vec3 middle = center + out;
            Quad(middle - u - v, middle + u - v, middle + u + v, middle - u + v);
        }
    }
}

void MeshBuilder::BevelledBox(Vec3 center, Vec3 size, float bevel) {
    // A larger bevel would make the outline cross itself.
    bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
    if (bevel <= 0) return Box(center, size);
    const Outline waist = Rectangle({size.x, size.z}, bevel);
    Outline lid;
    // Moves both points of a cut corner to the same place, so that the lid has as many points as
    // the waist, as Loft requires. With a size of 2 and a bevel of 0.5, (0.5, 1) and (1, 0.5) both
    // become (0.5, 0.5).
    for (Vec2 point : waist) lid.push_back(glm::sign(point) * (Vec2(size.x, size.z) / 2.f - bevel));
    const Vec3 top = kUp * (size.y / 2), shoulder = top - kUp * bevel;
    Loft({LevelRing(lid, center - top), LevelRing(waist, center - shoulder), LevelRing(waist, center + shoulder),
          LevelRing(lid, center + top)});
}

void MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides, Ends ends) {
    Cone(from, to, radius, radius, sides, ends);
}

void MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Ends ends) {
    // Both rings share one rotation, so the sides do not twist. The two ends must differ, or there
    // is no direction.
    const Quat along = LookAlong(to - from);
    Loft({PlacedRing(Circle(fromRadius, sides), {from, along}), PlacedRing(Circle(toRadius, sides), {to, along})},
         ends);
}

void MeshBuilder::Sphere(Vec3 center, float radius, int sides) {
    // Half as many bands as sides makes the steps equal both ways: 12 sides give 6 bands of 30
    // degrees.
    const int bands = std::max(sides / 2, 2);
    Outline profile{{0, -radius}};
    for (int i = 1; i < bands; ++i)
        profile.push_back(Vec2(std::sin(kPi * i / bands), -std::cos(kPi * i / bands)) * radius);
    // Written out because the computed sine of pi is not exactly zero, and the pole has to be a
    // single point.
    profile.push_back({0, radius});
    const Scope scope = At(center);
    Lathe(profile, sides);
}

void MeshBuilder::Loft(const std::vector<Points>& rings, Ends ends) {
    if (rings.size() < 2) return;
    // Taken before the caps, so that they are smoothed together with the walls if the angle allows
    // it.
    const size_t first = faces_.size();
    const bool outwards = RunsOutwards(rings);
    std::vector<Points> rows = rings;
    for (Points& row : rows)
        if (!outwards) std::ranges::reverse(row);
    if (ends == Ends::Capped) {
        // The first cap looks back along the rings, so its corners run the other way round.
        Polygon({rows.front().rbegin(), rows.front().rend()});
        Polygon(rows.back());
    }
    // Repeats the first point only after the caps are made; without it the last side would stay
    // open.
    for (Points& row : rows) row.push_back(row.front());
    AddGrid(rows);
    SmoothFrom(first);
}

// Bottom and top may be swapped, since Loft finds out which way is outwards.
void MeshBuilder::Extrude(const Outline& outline, float bottom, float top, Ends ends) {
    Loft({LevelRing(outline, kUp * bottom), LevelRing(outline, kUp * top)}, ends);
}

void MeshBuilder::Sweep(const Outline& outline, const Points& path, Ends ends) {
    if (path.size() >= 2) Loft(RingsAlong(outline, path), ends);
}

// Reversed because Grid would otherwise make the front face down. The profile stays open, so there
// are no caps.
void MeshBuilder::Ribbon(const Outline& profile, const Points& path) {
    if (path.size() >= 2) Grid(RingsAlong({profile.rbegin(), profile.rend()}, path));
}

void MeshBuilder::Lathe(const Outline& profile, int sides) {
    std::vector<Points> rows;
    for (Vec2 point : profile) {
        rows.push_back(LevelRing(Circle(point.x, sides), kUp * point.y));
        // Closes the seam. Smoothing matches corners by place, so the seam does not show in the
        // shading.
        rows.back().push_back(rows.back().front());
    }
    Grid(rows);
}
