/*
 * Draws the road network from the RoadGraph: the asphalt, the paint on it, and the pavements
 * beside it. The asphalt mesh goes in twice, once to be seen and once as footing, and the markings
 * then lie slightly above it. Lane lines and wear follow roads and lanes, while crossings, stop
 * lines and arrows are placed for the arms of a junction. HasCrossing ties the two together, since
 * it decides both where stripes are painted and where lane lines stop short. Placement uses frames
 * from canvas.At, which apply as long as the returned object lives.
 */
#include "content/city/Scenery.h"
#include "content/city/Shapes.h"

using namespace Polylines;
using namespace Shapes;

namespace {

constexpr float kPaintHeight = 0.008f, kLineWidth = 0.16f, kKerbSlope = 0.22f, kKerbWidth = 0.55f;
constexpr Color kAsphalt = Color::Hex(0x66676c);

void Line(CityCanvas& canvas, const Polyline& along, float right, Color color) {
    Band(canvas.Paint(color), along, {right - kLineWidth / 2, kPaintHeight}, {right + kLineWidth / 2, kPaintHeight});
}

void Dashes(CityCanvas& canvas, const Polyline& along, float right) {
    constexpr float kDash = 3.2f, kPeriod = 9;
    const float length = LengthOf(along);
    // The spacing is stretched to fit: a line of 90 gets 10 dashes, 86.8 / 9 = 9.64 apart, so that
    // the first starts at 0 and the last ends at 90.
    const int count = RoundToInt(length / kPeriod);
    for (int i = 0; i < count; ++i) {
        const float from = (length - kDash) * i / (count - 1);
        Line(canvas, {At(along, from).position, At(along, from + kDash).position}, right, Palette::markingWhite);
    }
}

/// Traffic on the ring road stops only at lights, and nobody crosses at a dead end's turning circle.
bool HasCrossing(const RoadGraph::Junction& junction, const RoadGraph::Road& road) {
    return junction.arms.size() > 1 && (junction.hasLights || road.roadClass != RoadClass::Ring);
}

void LaneLines(CityCanvas& canvas, const RoadGraph& graph, const RoadGraph::Road& road) {
    const auto gap = [&](int junction) {
        return HasCrossing(graph.junctions[junction], road) ? RoadGraph::kStopLineSetback : 0;
    };
    // Cuts the lines back at an end with a crossing, so that they do not run through the stripes.
    // Without a crossing they go right up to the junction.
    const Polyline along = Slice(road.span, gap(road.from), LengthOf(road.span) - gap(road.to));
    // Lanes are counted for one direction, so a count of 1 means a two-way road, which gets just a
    // dashed centre line.
    if (road.profile.lanes == 1) return Dashes(canvas, along, 0);
    for (float side : {-1.f, 1.f}) {
        Line(canvas, along, side * 0.17f, Palette::markingYellow);
        for (int lane = 1; lane < road.profile.lanes; ++lane)
            Dashes(canvas, along, side * lane * road.profile.laneWidth);
        Line(canvas, along, side * road.profile.lanes * road.profile.laneWidth, Palette::markingWhite);
    }
}

void StopLine(CityCanvas& canvas, const RoadGraph::Arm& arm) {
    const auto frame = canvas.At(arm.stopLine);
    Patch(canvas.Paint(Palette::markingWhite), kUp * kPaintHeight, {arm.stopLineWidth, 0.5f});
}

/// Manhole covers and mended patches, which also give a sense of speed.
void Wear(CityCanvas& canvas, const RoadGraph::Lane& lane) {
    // A reference, so that each draw advances the canvas's own source instead of a copy.
    RandomSource& random = canvas.random;
    // Patches are at most 9 long, so the margins of 20 and 22 keep them clear of both ends of the
    // lane. A lane of 42 or shorter gets nothing.
    for (float along = random.Range(20, 80); along < LengthOf(lane.points) - 22; along += random.Range(40, 110)) {
        // Half the paint height puts wear above the asphalt but below the markings.
        const auto frame = canvas.At(Within(At(lane.points, along), {random.Range(-0.6f, 0.6f), kPaintHeight / 2, 0}));
        if (random.Chance(0.5f))
            canvas.Paint(Palette::asphalt, Finish::AsphaltOver).Floor(MeshBuilder::Circle(0.45f, 8), 0);
        else
            Patch(canvas.Paint(kAsphalt.Scaled(random.Range(0.88f, 0.94f)), Finish::AsphaltOver), {},
                  {1.8f, random.Range(3, 9)});
    }
}

void Crossing(CityCanvas& canvas, const RoadGraph::Arm& arm, float width) {
    const auto frame = canvas.At(arm.mouth);
    // Rounds down, and the spacing of 1.2 is less than the divisor, so the stripes stay inside the
    // road. A width of 12 gives 9 stripes, centred from -4.8 to 4.8 and reaching 5.1 at the outer
    // edges.
    const int stripes = static_cast<int>(width / 1.25f);
    for (int i = 0; i < stripes; ++i)
        Patch(canvas.Paint(Palette::markingWhite), {(i - (stripes - 1) / 2.f) * 1.2f, kPaintHeight, 2.2f},
              {0.6f, 3.2f});
}

void Arrows(CityCanvas& canvas, const RoadGraph& graph, const RoadGraph::Lane& lane) {
    using Kind = RoadGraph::Turn::Kind;
    // The arrow's origin is 13 before the end of the lane. The shared shaft runs from 2.5 behind
    // it to 0.1 ahead, and the heads of the lane's turns branch off there.
    const auto frame = canvas.At(Within(At(lane.points, LengthOf(lane.points) - 13), kUp * kPaintHeight));
    Patch(canvas.Paint(Palette::markingWhite), {0, 0, -1.2f}, {0.24f, 2.6f});
    for (int turn : lane.turns) {
        const Kind kind = graph.turns[turn].kind;
        // This frame nests in the outer one and ends with each pass, so the angles do not add up
        // from turn to turn. Kinds other than straight and right are drawn to the left.
        const auto head = canvas.At({}, kind == Kind::Straight ? 0 : kind == Kind::Right ? 55 : -55);
        const float stem = kind == Kind::Straight ? 1.3f : 0.6f;
        Patch(canvas.Paint(Palette::markingWhite), {0, 0, stem / 2}, {0.24f, stem});
        canvas.Paint(Palette::markingWhite).Triangle({-0.45f, 0, stem}, {0, 0, stem + 1.1f}, {0.45f, 0, stem});
    }
}

void Pavement(CityCanvas& canvas, const Polyline& kerb, bool hasVerge) {
    const CityLayout& layout = CityLayout::Get();
    // Offsets are (right, up) from the kerb line, so the line must run with the pavement on its
    // right. The profile climbs to kerb height over the first 0.22 and stays level from there to
    // the full pavement width.
    const Vec2 top(kKerbSlope, layout.kerbHeight), back(layout.pavementWidth, layout.kerbHeight);
    // The footing follows the same slope and top as the visible bands below, so a change to one
    // needs the other.
    for (const auto& [from, to] : {std::pair(Vec2(0), top), std::pair(top, back)})
        Band(canvas.Floor(CityCanvas::Footing::Paved), kerb, from, to);
    Band(canvas.Ground(Palette::kerb.Scaled(0.8f), Finish::Plain), kerb, {0, 0}, top);
    Band(canvas.Ground(Palette::pavement.Scaled(1.05f), Finish::Paving), kerb, top, back);
    Band(canvas.Paint(Palette::kerb), kerb, top, {kKerbWidth, top.y});
    if (hasVerge) Band(canvas.Paint(Palette::grass, Finish::GrassOver), kerb, {kKerbWidth, top.y}, {2.3f, top.y});
}

}  // namespace

void Scenery::Roads(CityCanvas& canvas) {
    const RoadGraph& graph = RoadGraph::OfCity();
    const Shared<Mesh> surface = graph.Surface();
    canvas.Ground(kAsphalt, Finish::Asphalt).Append(*surface);
    canvas.Floor(CityCanvas::Footing::Paved).Append(*surface);

    for (const RoadGraph::Road& road : graph.roads) LaneLines(canvas, graph, road);
    for (const RoadGraph::Lane& lane : graph.lanes) Wear(canvas, lane);
    for (const RoadGraph::Junction& junction : graph.junctions) {
        for (const RoadGraph::Arm& arm : junction.arms) {
            const RoadGraph::Road& road = graph.roads[arm.road];
            if (!HasCrossing(junction, road)) continue;
            Crossing(canvas, arm, road.profile.width);
            // Ring roads without lights were skipped above. A crossing without lights on a road of
            // another class than Street gets stripes but no stop line.
            if (junction.hasLights || road.roadClass == RoadClass::Street) StopLine(canvas, arm);
            // With one lane in a direction there is no choice of lane to show.
            for (int lane : arm.lanesIn)
                if (road.profile.lanes > 1) Arrows(canvas, graph, graph.lanes[lane]);
        }
    }
    for (const Polyline& block : graph.blocks) Pavement(canvas, block, DistrictOf(block) == District::Residential);
    Pavement(canvas, graph.outerKerb, false);
}
