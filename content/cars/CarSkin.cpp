/*
 * Stores the right half of a car's surface as convex facets and carves it with regions bounded by
 * planes. Facets enter through Add with one normal for all their corners, and SmoothNormals then
 * blends the normals where corners meet. Copy and Cut clip facets plane by plane and interpolate
 * the normals at new corners, so smoothing should come first if cut edges are to keep the shading
 * of the uncut surface. Probe casts a line at the same facets and mirrors points on the left.
 */
#include "content/cars/CarSkin.h"

#include <map>

namespace {

using Vertex = CarSkin::Vertex;
using Corners = std::vector<Vertex>;

constexpr float kTolerance = 2e-4f;    // m
constexpr float kAcrossCrease = 0.2f;  // the weight of another sheet's facets in a normal

// Metres in front of the plane, negative behind it, provided that its normal has unit length;
// Behind sees to that.
float Height(Vec4 plane, const Vertex& vertex) { return Dot(Vec3(plane), vertex.position) + plane.w; }

// Adds up a fan of triangles from the first corner. The result points along the normal and is
// twice the area long; fewer than three corners give zero.
Vec3 AreaNormal(const Corners& corners) {
    Vec3 sum(0);
    for (size_t i = 2; i < corners.size(); ++i)
        sum += Cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
    return sum;
}

/// The part behind a plane; empty if that has no area.
Corners Clip(const Corners& corners, Vec4 plane) {
    // Corners within the tolerance count as lying on the plane, so a facet that merely touches it
    // yields nothing. An empty list ends here too.
    if (std::ranges::all_of(corners, [&](const Vertex& v) { return Height(plane, v) > -kTolerance; })) return {};
    Corners kept;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vertex &a = corners[i], &b = corners[(i + 1) % corners.size()];
        const float from = Height(plane, a), to = Height(plane, b);
        if (from <= kTolerance) kept.push_back(a);
        // A new corner needs ends clearly on both sides; one on the plane was already kept above
        // and would be doubled. Heights of -1 and 3 give t = 0.25.
        if (std::min(from, to) < -kTolerance && std::max(from, to) > kTolerance) {
            const float t = from / (from - to);
            kept.push_back({Lerp(a.position, b.position, t), Normalized(Lerp(a.normal, b.normal, t))});
        }
    }
    return kept;
}

Corners Inside(Corners corners, const CarRegion& region) {
    for (Vec4 plane : region.planes)
        if ((corners = Clip(corners, plane)).empty()) break;
    return corners;
}

}  // namespace

CarRegion& CarRegion::Behind(Vec3 point, Vec3 normal) {
    normal = Normalized(normal);
    planes.emplace_back(normal, -Dot(normal, point));
    return *this;
}

CarRegion& CarRegion::Within(View view, const MeshBuilder::Outline& outline) {
    const auto inSpace = [&](Vec2 p) {
        return view == View::Front ? Vec3(p, 0) : view == View::Side ? Vec3(0, p.y, p.x) : Vec3(p.x, 0, p.y);
    };
    Vec2 middle(0);
    for (Vec2 point : outline) middle += point / static_cast<float>(outline.size());
    for (size_t i = 0; i < outline.size(); ++i) {
        // The sign turns each normal away from the middle, so the outline may run either way
        // round, but it has to be convex.
        const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i], across(edge.y, -edge.x);
        if (Length(edge) > kTolerance)
            Behind(inSpace(outline[i]), inSpace(across * Sign(glm::dot(across, outline[i] - middle))));
    }
    return *this;
}

void CarSkin::Add(const MeshBuilder::Points& corners, CarZone zone, CarFinish finish, int sheet) {
    Facet facet{.corners = {}, .zone = zone, .finish = finish, .sheet = sheet};
    // A corner goes when the next one coincides with it, so a quad with two equal neighbours
    // becomes a triangle.
    for (size_t i = 0; i < corners.size(); ++i)
        if (Distance(corners[i], corners[(i + 1) % corners.size()]) > kTolerance) facet.corners.push_back({corners[i]});
    const Vec3 area = AreaNormal(facet.corners);
    if (LengthSquared(area) == 0) return;
    for (Vertex& corner : facet.corners) corner.normal = glm::normalize(area);
    facets.push_back(std::move(facet));
}

void CarSkin::SmoothNormals() {
    struct Corner {
        Vertex* vertex;
        Vec3 normal;
        const Facet* facet;
    };
    // Corners meet if their positions round to the same cell. The normals are copied so that a
    // corner smoothed early does not affect its neighbours, and the pointers hold as long as no
    // facet is added or removed here.
    std::map<std::array<int, 3>, std::vector<Corner>> meetings;
    for (Facet& facet : facets) {
        for (Vertex& corner : facet.corners) {
            const glm::ivec3 cell(glm::round(corner.position / kTolerance));
            meetings[{cell.x, cell.y, cell.z}].push_back({&corner, corner.normal, &facet});
        }
    }
    for (const auto& [cell, corners] : meetings) {
        for (const Corner& corner : corners) {
            // Normals (1, 0, 0) and (0, 1, 0) on different sheets become (1, 0.2, 0) and (0.2, 1,
            // 0) before normalizing, so the crease stays visible; on one sheet both become (1, 1,
            // 0).
            Vec3 sum(0);
            for (const Corner& other : corners)
                sum += other.normal * (other.facet->sheet == corner.facet->sheet ? 1 : kAcrossCrease);
            if (cell[0] == 0) sum.x = 0;  // the left half joins here
            corner.vertex->normal = Normalized(sum);
        }
    }
}

CarSkin::Facets CarSkin::Copy(const CarRegion& region, const Filter& chosen) const {
    Facets pieces;
    for (const Facet& facet : facets) {
        Corners inside = chosen(facet) ? Inside(facet.corners, region) : Corners();
        if (!inside.empty()) pieces.emplace_back(facet).corners = std::move(inside);
    }
    return pieces;
}

CarSkin::Facets CarSkin::Cut(const CarRegion& region, const Filter& chosen) {
    Facets pieces, rest;
    for (Facet& facet : facets) {
        // This trial clip shows whether the region reaches the facet at all. One that it misses
        // stays whole instead of being split.
        const Corners inside = chosen(facet) ? Inside(facet.corners, region) : Corners();
        if (inside.empty()) {
            rest.push_back(std::move(facet));
            continue;
        }
        // Each plane slices off what lies in front of it and passes the remainder on. A strip from
        // x = 0.4 to 0.6 across a facet from 0 to 1 leaves two rests and one piece.
        for (Vec4 plane : region.planes) {
            // A plane that does not touch the piece would only split the rest needlessly.
            if (std::ranges::none_of(inside, [&](const Vertex& v) { return Height(plane, v) > -kTolerance; })) continue;
            // The negated plane faces the other way, so this is the part in front. It has to be
            // taken before the corners are overwritten below.
            if (Corners outside = Clip(facet.corners, -plane); !outside.empty())
                rest.emplace_back(facet).corners = std::move(outside);
            facet.corners = Clip(facet.corners, plane);
        }
        if (!facet.corners.empty()) pieces.push_back(std::move(facet));
    }
    facets = std::move(rest);
    return pieces;
}

void CarSkin::VisitCutEdges(const Facet& piece, const CarRegion& region,
                            const std::function<void(const Vertex&, const Vertex&)>& visit) {
    for (size_t i = 0; i < piece.corners.size(); ++i) {
        const Vertex &a = piece.corners[i], &b = piece.corners[(i + 1) % piece.corners.size()];
        // A piece already lies behind the planes, so an edge runs along one if neither end is
        // clearly behind it. The same plane must hold both ends.
        const auto holdsEdge = [&](Vec4 plane) { return std::min(Height(plane, a), Height(plane, b)) > -kTolerance; };
        if (a.position.x + b.position.x > kTolerance && std::ranges::any_of(region.planes, holdsEdge)) visit(a, b);
    }
}

Vertex CarSkin::Probe(Vec3 point, Vec3 side) const {
    // The twin's x is positive, so this recurses just once.
    if (point.x < 0 && side.x == 0) {
        constexpr Vec3 kMirror(-1, 1, 1);
        const Vertex twin = Probe(point * kMirror, side * kMirror);
        return {twin.position * kMirror, twin.normal * kMirror};
    }
    Vertex hit{point, side};
    float farthest = std::numeric_limits<float>::lowest();
    for (const Facet& facet : facets) {
        for (size_t i = 2; i < facet.corners.size(); ++i) {
            const Vertex &a = facet.corners[0], &b = facet.corners[i - 1], &c = facet.corners[i];
            const auto span = [&](const Vertex& from, const Vertex& to) {
                return Dot(Cross(from.position - point, to.position - point), side);
            };
            // Each share belongs to the corner opposite its edge: the first to a, from edge b-c.
            // Divided by their sum they become weights, as 0.02, 0.01, 0.01 become 0.5, 0.25,
            // 0.25.
            Vec3 shares(span(b, c), span(c, a), span(a, b));
            const float area = shares.x + shares.y + shares.z;
            // A triangle that faces away from `side` or is seen edge-on has no positive area. The
            // small negative slack keeps a line from slipping through between neighbours.
            if (area <= 1e-8f || glm::any(glm::lessThan(shares /= area, Vec3(-1e-3f)))) continue;
            const Vec3 position = glm::mat3(a.position, b.position, c.position) * shares;
            if (Dot(position, side) <= farthest) continue;
            farthest = Dot(position, side);
            hit = {position, Normalized(glm::mat3(a.normal, b.normal, c.normal) * shares)};
        }
    }
    return hit;
}
