/*
 * Queues patches of gravel and lamplight, then lays them by cutting copies of the ground's own
 * faces to each patch's loop, so that a patch follows the slopes under it. LightPool and Gravel
 * store their loops in world places, because the frame they are called in may be gone by the time
 * ApplyCoats runs. That reads the ground's faces and adds to the paint alone, so the faces stay
 * put while it works.
 */
#include "content/city/CityCanvas.h"

namespace {

using Corners = std::vector<MeshBuilder::Vertex>;

// Light lies above gravel, so that the two do not flicker where they overlap.
constexpr float kGravelLift = 0.008f, kLightLift = 0.016f;  // m

/// Cuts away what lies to the left of the line from `a` to `b`, seen from above.
Corners KeepRightOf(const Corners& corners, Vec3 a, Vec3 b) {
    Corners kept;
    for (size_t i = 0; i < corners.size(); ++i) {
        const MeshBuilder::Vertex &from = corners[i], &to = corners[(i + 1) % corners.size()];
        const float fromSide = Cross(b - a, from.position - a).y, toSide = Cross(b - a, to.position - a).y;
        if (fromSide >= 0) kept.push_back(from);
        if ((fromSide >= 0) == (toSide >= 0)) continue;
        // One side is negative and the other is not, so the divisor is never zero: 3 and -1 cut
        // the edge at t = 0.75.
        const float t = fromSide / (fromSide - toSide);
        kept.push_back({Lerp(from.position, to.position, t), Lerp(from.normal, to.normal, t)});
    }
    return kept;
}

template <class Points, class PositionOf = std::identity>
Bounds Footprint(const Points& points, PositionOf position = {}) {
    Bounds bounds;
    for (const auto& point : points) bounds.Include(Flat(std::invoke(position, point)));
    return bounds;
}

// Gravel goes on grass alone. Light needs a face tilted less than 60 degrees from level, judged by
// its first corner's normal.
bool Takes(const MeshBuilder::Face& face, Finish coat) {
    const auto ground = static_cast<Finish>(face.section);
    if (coat != Finish::LightPool) return ground == Finish::Grass;
    // Tarmac yards lie on ground that is lit already.
    return ground != Finish::AsphaltOver && face.corners[0].normal.y > 0.5f;
}

}  // namespace

void CityCanvas::LightPool(Vec3 point, float radius, Color color) {
    if (IsNight())
        coats_.push_back({Plot{{frame_.ToWorld(point), {}}, Vec2(2 * radius)}.Outline(), color, Finish::LightPool});
}

// The loop has to end on its first point, since ApplyCoats cuts only between successive points.
void CityCanvas::Gravel(const Polyline& loop) {
    Coat& coat = coats_.emplace_back(Coat{loop, Palette::sand, Finish::AsphaltOver});
    for (Vec3& point : coat.loop) point = frame_.ToWorld(point);
}

void CityCanvas::ApplyCoats() {
    const std::vector<MeshBuilder::Face>& faces = ground_.Faces();
    std::vector<Bounds> footprints;
    for (const MeshBuilder::Face& face : faces)
        footprints.push_back(Footprint(face.corners, &MeshBuilder::Vertex::position));

    for (const Coat& coat : coats_) {
        const Bounds area = Footprint(coat.loop);
        const bool isLight = coat.finish == Finish::LightPool;
        MeshBuilder& mesh = Paint(coat.color, coat.finish);
        for (size_t i = 0; i < faces.size(); ++i) {
            if (!area.Intersects(footprints[i]) || !Takes(faces[i], coat.finish)) continue;
            Corners corners(faces[i].corners.begin(), faces[i].corners.end());
            for (size_t side = 1; side < coat.loop.size(); ++side)
                corners = KeepRightOf(corners, coat.loop[side - 1], coat.loop[side]);
            for (MeshBuilder::Vertex& corner : corners) {
                // A light's texture spans its square once: 2 m into an 8 m pool gives 0.25. Gravel
                // is mapped by world metres, so it runs on from face to face.
                const Vec3 uv = isLight ? (corner.position - area.min) / area.Size().x : corner.position;
                corner = {corner.position + kUp * (isLight ? kLightLift : kGravelLift),
                          corner.normal,
                          {uv.x, uv.z},
                          coat.color};
            }
            for (size_t c = 2; c < corners.size(); ++c) mesh.Triangle(corners[0], corners[c - 1], corners[c]);
        }
    }
}
