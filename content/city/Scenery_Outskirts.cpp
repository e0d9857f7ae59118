/*
 * Builds everything outside the ring road: a strip of ground up to the boundary, hills, beach and
 * sea beyond it, the wall between, and the furniture along the strip. One closed boundary curve is
 * shared by all steps, and bearings from the city's centre decide whether a stretch is harbour,
 * coast or hillside. OutskirtsHeight is the single source for the terrain's height, used both for
 * the mesh and for what stands on it, so the two stay together.
 */
#include "content/city/Buildings.h"
#include "content/city/Scenery.h"
#include "content/city/Shapes.h"
#include "content/city/Trees.h"
#include "content/kit/Once.h"

using namespace Polylines;
using namespace Shapes;

namespace {

constexpr float kSeaLevel = -2.2f, kSeaBed = -6;
constexpr float kUnseenWallHeight = 40;
/// How far beyond the boundary each row of the hills' mesh lies.
constexpr std::array kRows{0.1f, 12.f, 30.f, 55.f, 90.f, 135.f, 190.f, 260.f, 350.f, 480.f};

Vec3 Centre() { return OnGround(CityLayout::Get().centre); }

const Polyline& Boundary() {
    return Once([] {
        Polyline points;
        for (Vec2 place : CityLayout::Get().boundary) points.push_back(OnGround(place));
        return Resampled(Curve(points), 24);
    });
}

/// How many degrees a point lies inside a range of bearings from the centre; negative outside it.
float DegreesInto(Vec2 bearings, Vec3 point) {
    const float middle = (bearings.x + bearings.y) / 2;
    // For bearings 100 to 160, the middle is 130 and half the range is 30, so a point at 120 gives
    // 20 and one at 170 gives -10. A range across north needs an upper bound above 360, such as
    // 340 to 400, or the middle comes out on the wrong side.
    return bearings.y - middle - std::abs(AngleDifference(middle, Bearing(point - Centre())));
}

bool IsCoast(Vec3 point) { return DegreesInto(CityLayout::Get().coast, point) > 0; }
bool IsHarbour(Vec3 point) { return DegreesInto(CityLayout::Get().harbour, point) > 0; }
// Moves along the ray from the centre and not at right angles to the boundary. Rays from one point
// only spread apart, so the columns of the mesh never cross.
Vec3 Outwards(Vec3 point, float distance) { return point + Normalized(Flat(point - Centre())) * distance; }

/// Between the ring road's pavement and the boundary: two loops, joined by advancing whichever is behind.
void Margin(CityCanvas& canvas) {
    const CityLayout& layout = CityLayout::Get();
    const auto fromNorth = [&](Polyline loop) {
        // The loop ends with a copy of its first point. That copy has to go before the rotation,
        // or it would end up in the middle, and the new first point is repeated afterwards.
        loop.pop_back();
        std::ranges::rotate(loop,
                            std::ranges::min_element(loop, {}, [](Vec3 point) { return Bearing(point - Centre()); }));
        loop.push_back(loop.front());
        return Raised(loop, layout.kerbHeight);
    };
    // Reversed so that it runs the same way round as the boundary, with rising bearings, which the
    // joining below depends on.
    const Polyline inner = fromNorth(Reversed(Offset(RoadGraph::OfCity().outerKerb, layout.pavementWidth)));
    const Polyline outer = fromNorth(Boundary());
    const auto nextBearing = [](const Polyline& loop, size_t i) {
        // The closing point has the bearing of the start, so it is given 360 instead. A loop that
        // is used up gives 361, so it is never advanced past its end while the other still has
        // steps left.
        return i + 2 < loop.size() ? Bearing(loop[i + 1] - Centre()) : 360.f + (i + 2 - loop.size());
    };
    for (size_t i = 0, o = 0; i + 1 < inner.size() || o + 1 < outer.size();) {
        // The two corners must be read before the third, because choosing that one moves an index
        // on.
        const Vec3 a = inner[i], b = outer[o],
                   c = nextBearing(inner, i) < nextBearing(outer, o) ? inner[++i] : outer[++o];
        canvas.Floor(IsHarbour(b) ? CityCanvas::Footing::Paved : CityCanvas::Footing::Grassy).Triangle(a, b, c);
        (IsHarbour(b) ? canvas.Ground(Color::Hex(0xa39f96), Finish::Asphalt)
                      : canvas.Ground(Palette::grass, Finish::Grass))
            .Triangle(a, b, c);
    }
}

Color LandColor(CityCanvas& canvas, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 middle = (a + b + c) / 3.f;
    if (middle.y < 0) return Palette::sand;
    const Color grass =
        Lerp(Color::Hex(0x6c9c4e), Color::Hex(0x9bb35e), Noise(middle.x / 90, middle.z / 90) * 2 - 0.5f);
    // Assumes corners in an order that makes the normal point up. Slopes up to 36 degrees stay
    // grass, 41 is half rock and 46 is all rock.
    const float steepness = Angle(Cross(b - a, c - a), kUp);
    return Lerp(grass, Color::Hex(0x9c9684), (steepness - 36) / 10).Scaled(canvas.random.Range(0.96f, 1.04f));
}

void HillsAndSea(CityCanvas& canvas) {
    const Polyline& boundary = Boundary();
    const auto land = [&](size_t i, size_t row) {
        const Vec3 point = Outwards(boundary[i], kRows[row]);
        return Vec3(point.x, Scenery::OutskirtsHeight(point), point.z);
    };
    const auto facet = [&](Vec3 a, Vec3 b, Vec3 c) {
        // A facet wholly under water is left out, while one that crosses the surface is kept whole
        // so that the shore has no gaps.
        if (std::max({a.y, b.y, c.y}) > kSeaLevel)
            canvas.Ground(LandColor(canvas, a, b, c), Finish::Plain).Triangle(a, b, c);
    };
    const auto sea = [&](size_t i, float distance) {
        const Color color = Lerp(Color::Hex(0x63c7c9), Color::Hex(0x2a78ad), distance / 110);
        return MeshBuilder::Vertex{Outwards(boundary[i], distance) + kUp * kSeaLevel, kUp, {}, color};
    };
    for (size_t i = 1; i < boundary.size(); ++i) {
        for (size_t row = 1; row < kRows.size(); ++row) {
            const Vec3 a = land(i - 1, row - 1), b = land(i - 1, row), c = land(i, row), d = land(i, row - 1);
            facet(a, b, c);
            facet(a, c, d);
            // The spot lies on the diagonal that both facets share, and moving it towards b or d
            // stays within one facet. All three trees therefore stand exactly on the mesh.
            const Vec3 spot = Lerp(a, c, canvas.random.Value());
            // Row 6 ends 190 m out, so no trees grow beyond that.
            if (spot.y > 0.5f && row < 7 && Noise(spot.x / 70, spot.z / 70) > 0.4f && !Scenery::IsReserved(spot))
                for (Vec3 foot : {spot, Lerp(spot, b, 0.45f), Lerp(spot, d, 0.45f)})
                    Trees::Distant(canvas, foot, canvas.random.Range(9, 16));
        }
        // Only the water is skipped here, as the land is already drawn. The sea continues 8
        // degrees past the coast, since the ground there takes 14 degrees to rise to full hills.
        if (DegreesInto(CityLayout::Get().coast, boundary[i]) < -8) continue;
        // The colour reaches its deep tone at 110. A single strip out to 1400 would stretch that
        // change over the whole distance.
        for (const auto& [near, far] : {std::pair(0.f, 110.f), std::pair(110.f, 1400.f)}) {
            MeshBuilder& water = canvas.Ground(Colors::white, Finish::Water);
            water.Triangle(sea(i - 1, near), sea(i - 1, far), sea(i, far));
            water.Triangle(sea(i - 1, near), sea(i, far), sea(i, near));
        }
    }
}

/// A low wall, with an unseen one on top for cars in the air.
void Barrier(CityCanvas& canvas) {
    const Polyline& boundary = Boundary();
    canvas.Ground(Palette::kerb, Finish::Plain).Ribbon({{0, kSeaBed}, {0, 0.8f}, {0.5f, 0.8f}, {0.7f, 0}}, boundary);
    Band(canvas.Obstacle(), boundary, {0.7f, kUnseenWallHeight}, {0.7f, -1});
    const Polyline stripes = Resampled(Offset(boundary, 0.02f), 6);
    // Every second piece of 6 m gets a stripe 3 m long. The open coast has none.
    for (size_t i = 1; i < stripes.size(); i += 2) {
        if (IsCoast(stripes[i]) && !IsHarbour(stripes[i])) continue;
        const auto frame = canvas.At(At(boundary, NearestAlong(boundary, stripes[i])));
        // The wall's face slopes from 0.7 at its foot to 0.5 at the top, and the quad stays up to
        // 0.02 in front of it so that the two don't flicker.
        canvas.Paint(IsHarbour(stripes[i]) ? Palette::markingYellow : Palette::red)
            .Quad({0.69f, 0.1f, -1.5f}, {0.52f, 0.8f, -1.5f}, {0.52f, 0.8f, 1.5f}, {0.69f, 0.1f, 1.5f});
    }
}

void Parasol(CityCanvas& canvas, Vec3 foot) {
    Beam(canvas.Detail(Palette::white), foot, foot + kUp * 2.8f, 0.1f);
    canvas.Prop(Color::FromHsv(canvas.random.Value(), 0.65f, 0.98f))
        .Cone(foot + kUp * 2.6f, foot + kUp * 3.4f, 2, 0, 6);
}

void SailingBoat(CityCanvas& canvas, Vec3 place) {
    const auto frame = canvas.At(Flat(place) + kUp * kSeaLevel, canvas.random.Range(-50, 50));
    canvas.Mass(Palette::white).Extrude({{0, 7}, {2, 1}, {1.6f, -5}, {-1.6f, -5}, {-2, 1}}, 0, 1.4f);
    for (float z : {-5.f, 6.5f}) {
        MeshBuilder& sail = canvas.Mass(z < 0 ? Colors::white : Color::FromHsv(canvas.random.Value(), 0.6f, 1));
        const Vec3 head(0, 15, 1), tack(0, 2.2f, 1), clew(0.8f, 2.2f, z);
        // Drawn in both windings, so that the sail shows from either side.
        sail.Triangle(head, tack, clew);
        sail.Triangle(head, clew, tack);
    }
}

/// `edge` lies just inside the boundary and faces the road, as for the other stretches.
void Quayside(CityCanvas& canvas, const Pose& edge, size_t index) {
    // Odd places get a lamp. Of the even ones, each multiple of 6 gets a stockpile and the others
    // containers.
    if (index % 2) return Scenery::StreetLamp(canvas, Within(edge, {0, 0, -5.5f}));
    const Plot stack{Within(edge, {0, 0, -3}), {13, 5.5f}};
    // The caller has tested only the point on the edge, but a stack is 13 wide and may still reach
    // into a reserved plot.
    if (std::ranges::none_of(Scenery::ReservedPlots(), [&](const Plot& plot) { return plot.Overlaps(stack); }))
        (index % 6 ? Buildings::Containers : Buildings::Stockpile)(canvas, stack);
}

void Seaside(CityCanvas& canvas, const Pose& edge, size_t index) {
    RandomSource& random = canvas.random;
    Trees::Palm(canvas, edge.position, random.Range(8.5f, 12));
    Trees::Bush(canvas, edge.ToWorld({1.2f, 0, 0}), 1, Color::Hex(index % 2 ? 0xe0679a : 0x6aa84f));
    Vec3 beach = edge.ToWorld({random.Range(-9, 9), 0, -random.Range(14, 24)});
    // The edge is at kerb height, so the beach point takes its height from the terrain, and a
    // parasol that would stand in the water is dropped.
    beach.y = Scenery::OutskirtsHeight(beach);
    if (beach.y > kSeaLevel) Parasol(canvas, beach);
    if (index % 3 == 0) SailingBoat(canvas, edge.ToWorld({0, 0, -random.Range(90, 280)}));
}

void Hillside(CityCanvas& canvas, const Pose& edge, size_t index) {
    // Every ninth place has a billboard, turned by 40 degrees one way or the other in alternation:
    // 9 is odd and gives 40, 18 gives -40.
    if (index % 9) return Trees::Any(canvas, edge.ToWorld(OnGround(canvas.random.InCircle()) * 4.f));
    const auto frame = canvas.At(Within(edge, {}, index % 2 ? 40 : -40));
    Buildings::Billboard(canvas, {}, 4);
}

void FurnishMargin(CityCanvas& canvas) {
    const Polyline line = Raised(Offset(Boundary(), 7), CityLayout::Get().kerbHeight);
    for (size_t i = 1; i < line.size(); ++i) {
        if (Scenery::IsReserved(line[i])) continue;
        const Pose edge{line[i], LookAlong(Cross(kUp, line[i] - line[i - 1]))};
        (IsHarbour(line[i]) ? Quayside : IsCoast(line[i]) ? Seaside : Hillside)(canvas, edge, i);
    }
}

}  // namespace

float Scenery::OutskirtsHeight(Vec3 point) {
    const CityLayout& layout = CityLayout::Get();
    if (Encloses(Boundary(), point)) return layout.kerbHeight;
    const float out = DistanceTo(Boundary(), point);
    // Squaring the broad noise flattens the lowlands and leaves few high peaks; the finer noise
    // adds small bumps.
    const float peaks = 95 * Square(Noise(point.x / 210, point.z / 210)) + 20 * Noise(point.x / 60, point.z / 60);
    // Starts from 0 at the boundary, so the hills meet the foot of the wall, and keeps rising
    // until 450 m out.
    const float hills = Ease(out / 230) * (30 + peaks) + Ease(out / 450) * 55 + std::min(out, 30.f) * 0.08f;
    // Off the harbour the beach falls by 4.5 m in 100 and passes under the sea's surface about 42
    // m out. In the harbour the share is negative, so Lerp has to clamp it to give the full depth
    // right at the quay.
    const float shore = Lerp(kSeaBed, std::max(-0.3f - out * 0.045f, kSeaBed), -DegreesInto(layout.harbour, point) / 5);
    return Lerp(shore, hills, Ease(-DegreesInto(layout.coast, point) / 14));
}

void Scenery::Outskirts(CityCanvas& canvas) {
    // HillsAndSea and FurnishMargin draw from the same random source, so swapping them changes
    // where trees and boats appear.
    Margin(canvas);
    HillsAndSea(canvas);
    Barrier(canvas);
    FurnishMargin(canvas);
}
