/*
 * Places lamps, trees, signs and gantries along the roads of the city's graph. StreetFurniture
 * visits each road once per side, then each junction, and the helpers work out a pose, skip it if
 * it is reserved, and draw in a local frame. A frame holds while the variable that canvas.At
 * returned is in scope, and frames nest, so the small drawing functions can work around the origin
 * and rely on their caller to have placed them.
 */
#include "content/city/Scenery.h"
#include "content/city/Shapes.h"
#include "content/city/Trees.h"

using namespace Polylines;
using namespace Shapes;

namespace {

constexpr Color kLampPool = Color::Hex(0x6b5836), kSignGreen = Color::Hex(0x1f7a52);
constexpr float kLampSpacing = 40, kClearOfJunction = 12;

void Pole(CityCanvas& canvas, Vec3 foot, float height, float radius, Color color) {
    // The drawn pole narrows to 60% of its radius at the top, while the post below is given the
    // full radius of the foot.
    canvas.Detail(color).Cone(foot, foot + kUp * height, radius, radius * 0.6f, 4, MeshBuilder::Ends::Open);
    canvas.Post(foot, radius, height);
}

void StreetTree(CityCanvas& canvas, District district) {
    // Trees in residential streets get no patch of bare soil, and they grow taller: 7 to 9.5
    // against 6.2 to 7.4 elsewhere.
    if (district != District::Residential) Patch(canvas.Paint(Palette::dirt.Scaled(0.75f)), kUp * 0.01f, {1.5f, 1.5f});
    Trees::Broadleaf(
        canvas, {}, district == District::Residential ? canvas.random.Range(7, 9.5f) : canvas.random.Range(6.2f, 7.4f));
}

/// Small things beside a lamp, which a car that misses the lamp misses too.
void Clutter(CityCanvas& canvas) {
    const Vec3 foot(0.2f, 0, 0.8f);
    // A single draw decides everything: 30% get the green shape, 20% the red one and half of the
    // lamps nothing. No post is added for either.
    const float choice = canvas.random.Value();
    if (choice < 0.3f)
        Turned(canvas.Detail(Color::Hex(0x3b6b57)), foot, {{0.26f, 0}, {0.32f, 0.9f}, {0, 1.05f}}, 6);
    else if (choice < 0.5f)
        Turned(canvas.Detail(Palette::red), foot, {{0.17f, 0}, {0.17f, 0.65f}, {0, 0.85f}}, 5);
}

void Banner(CityCanvas& canvas, Color color) {
    canvas.Detail(color).Box({-0.55f, 5.6f, 0}, {0.8f, 2, 0.04f});
    canvas.Detail(Palette::white).Box({-0.55f, 5.1f, 0}, {0.8f, 0.25f, 0.07f});
}

/// A board that faces +z, and points to a driver's right for a `way` of 1 and to the left for -1.
void Chevrons(CityCanvas& canvas, float way) {
    Pole(canvas, {}, 1.4f, 0.07f, Palette::steel);
    canvas.Detail(Palette::soot).Box({0, 1.8f, 0.1f}, {1.9f, 1, 0.06f});
    for (float x : {-0.45f, 0.45f})
        for (float up : {-1.f, 1.f}) {
            // The two strokes of an arrow sit 0.17 above and below the middle and tilt in opposite
            // directions, which makes a V on its side. Changing `way` flips both tilts and so the
            // arrow. At z 0.15 they clear the front of the board, which is at 0.13.
            const auto stroke = canvas.At({{x, 1.8f + up * 0.17f, 0.15f}, AroundAxis(kForward, way * up * 45)});
            Panel(canvas.Detail(Palette::markingYellow, Finish::Glow), {}, {0.66f, 0.18f});
        }
}

void MarkBends(CityCanvas& canvas, const RoadGraph::Road& road) {
    constexpr float kSpacing = 17, kLeastBend = 4.5f;
    // Starting and stopping one spacing from the ends keeps both samples below on the road. A road
    // of 34 m or less gets no boards.
    for (float along = kSpacing; along < LengthOf(road.span) - kSpacing; along += kSpacing) {
        const Pose here = At(road.span, along);
        // Half the turn between the headings 17 m behind and 17 m ahead, so the turn per step.
        // Headings 12 degrees apart give 6 and get boards; 8 degrees apart give 4, which is under
        // the limit.
        const float bend =
            SignedAngle(Ahead(At(road.span, along - kSpacing)), Ahead(At(road.span, along + kSpacing)), kUp) / 2;
        // The sign is reversed to put the boards on the outer side of the bend. On a road 12 m
        // wide they stand 11.5 m from its middle.
        const Vec3 outside(-Sign(bend) * (road.profile.width / 2 + 5.5f), 0, 0);
        if (std::abs(bend) < kLeastBend || Scenery::IsReserved(here.ToWorld(outside))) continue;
        // One board for each way, back to back.
        for (float way : {1.f, -1.f}) {
            // The board turned by 180 faces drivers who follow the span, and the other one faces
            // those who come against it. A bend to the right is one to the left for the latter,
            // hence the factor `way` in the arrow.
            const auto frame = canvas.At(Within(here, outside, way > 0 ? 180 : 0));
            Chevrons(canvas, way * Sign(bend));
        }
    }
}

void SpeedSign(CityCanvas& canvas, float speed) {
    Pole(canvas, {}, 2.6f, 0.06f, Palette::steel);
    const Vec3 middle(0, 2.7f, 0.07f);
    canvas.Detail(Palette::red).Cylinder(middle, middle + kForward * 0.02f, 0.5f, 10);
    // Floor draws lying flat, so this frame tips it up to face +z. The next frame tips back again
    // for the text, and its step along the tilted up axis moves the text outwards: red ends at z
    // 0.09, white lies at 0.105 and the number at 0.12.
    const auto facing = canvas.At({middle + kForward * 0.035f, FromEuler(90, 0, 0)});
    canvas.Detail(Palette::white).Floor(MeshBuilder::Circle(0.39f, 10), 0);
    const auto upright = canvas.At({kUp * 0.015f, FromEuler(-90, 0, 0)});
    Text(canvas.Detail(Palette::soot), std::to_string(RoundToInt(speed)), {}, {0.5f, 0.32f});
}

/// Hangs over the lanes to its +x, and names the avenue ahead.
void Gantry(CityCanvas& canvas, std::string street) {
    // The name is passed by value, so the capitals don't touch the street name in the graph.
    std::ranges::transform(street, street.begin(), [](char c) { return std::toupper(c); });
    Pole(canvas, {}, 8.2f, 0.28f, Palette::steel);
    Beam(canvas.Detail(Palette::steel), {0, 7.3f, 0}, {11, 7.3f, 0}, 0.25f);
    canvas.Detail(Palette::steel).Box({7.6f, 7.3f, 0.2f}, {7.6f, 2.1f, 0.12f});
    Panel(canvas.Detail(kSignGreen.Scaled(canvas.IsNight() ? 0.6f : 1), Finish::Glow), {7.6f, 7.3f, 0.29f},
          {7.4f, 1.9f});
    Text(canvas.Detail(Palette::white, Finish::Glow), street, {7.6f, 7.3f, 0.33f}, {6.6f, 0.8f});
}

/// The district of the block that a point of the pavement belongs to; nothing outside the ring road.
std::optional<District> DistrictAt(const RoadGraph& graph, Vec3 point) {
    // Blocks include their pavement, which Scenery::Districts only cuts off later, so a point on
    // the pavement is still enclosed.
    for (const Polyline& block : graph.blocks)
        if (Encloses(block, point)) return Scenery::DistrictOf(block);
    return std::nullopt;
}

/// The right-hand pavement of a road, as driven along `span`. The two sides' lamps are staggered by `shift`.
void FurnishSide(CityCanvas& canvas, const RoadGraph::Road& road, const Polyline& span, int shift) {
    // A car that runs wide on the ring road should find the pavement empty.
    const float setback = road.roadClass == RoadClass::Ring ? CityLayout::Get().pavementWidth - 0.3f : 1.5f;
    const Polyline line = Raised(Offset(span, road.profile.width / 2 + setback), CityLayout::Get().kerbHeight);
    const float length = LengthOf(line) - 2 * kClearOfJunction;
    // Always even, so that counting from either end of the road gives the same parity, and the
    // shift really staggers the two sides. A usable length of 200 m gives 10 steps of 20 m: lamps
    // at 0, 2, up to 10 on one side, and at 1, 3, up to 9 on the other.
    const int steps = 2 * std::max(RoundToInt(length / kLampSpacing), 1);
    // One sample near the middle settles the district for the whole side, even if the road passes
    // several blocks.
    const std::optional<District> district = DistrictAt(RoadGraph::OfCity(), At(line, length / 2).position);
    for (int i = 0; i <= steps; ++i) {
        const Pose place = At(line, kClearOfJunction + length * i / steps);
        if (Scenery::IsReserved(place.position)) continue;
        const auto frame = canvas.At(place);
        if ((i + shift) % 2 == 0) {
            // The lamp's arm runs along its +z, which the yaw turns towards the road. Adding 1.2
            // to the setback puts the head that far past the kerb.
            Scenery::StreetLamp(canvas, {{}, Yaw(-90)}, setback + 1.2f);
            if (district == District::Downtown || district == District::Midtown) Clutter(canvas);
            // The colour depends on the length of the street's name, so all banners along one
            // avenue match.
            if (district == District::Downtown && road.roadClass == RoadClass::Avenue)
                Banner(canvas, CityMaterials::ShopColor(road.street.size()).Scaled(1.2f));
        } else if (i == 1 - shift && road.roadClass == RoadClass::Ring) {
            const auto facingTraffic = canvas.At({}, 180);
            SpeedSign(canvas, road.profile.speed);
        } else if (district && district != District::Industrial) {
            StreetTree(canvas, *district);
        }
    }
}

void RingRoadGantries(CityCanvas& canvas, const RoadGraph& graph, const RoadGraph::Junction& junction) {
    const auto isRing = [&](const RoadGraph::Arm& arm) { return graph.roads[arm.road].roadClass == RoadClass::Ring; };
    const auto crossing = std::ranges::find_if_not(junction.arms, isRing);
    if (crossing == junction.arms.end()) return;  // two ring roads meet: the signs would name neither
    const std::string& avenue = graph.roads[crossing->road].street;
    for (const RoadGraph::Arm& arm : junction.arms) {
        if (!isRing(arm)) continue;
        // Ring arms are expected to have at least one incoming lane, since the last one is taken
        // without a check.
        const Polyline& lane = graph.lanes[arm.lanesIn.back()].points;
        // The foot stands 7.6 to the right of the lane, 44 m before its end. The half turn faces
        // the sign to the traffic and points its beam back over the road, so the board, 7.6 along
        // the beam, hangs right above the lane.
        const Pose foot = Within(At(lane, LengthOf(lane) - 44), {7.6f, 0, 0}, 180);
        if (Scenery::IsReserved(foot.position)) continue;
        const auto frame = canvas.At(foot);
        Gantry(canvas, avenue);
    }
}

}  // namespace

void Scenery::StreetLamp(CityCanvas& canvas, const Pose& pose, float reach) {
    const auto frame = canvas.At(pose);
    const Vec3 top(0, 7.6f, 0), head(0, 8.2f, reach);
    Pole(canvas, {}, top.y, 0.17f, Palette::darkSteel);
    // The arm starts slightly below the top of the pole so that no gap shows at the joint.
    Beam(canvas.Detail(Palette::darkSteel), top - kUp * 0.05f, head, 0.12f);
    (canvas.IsNight() ? canvas.Prop(Palette::litWindow.Scaled(1.2f), Finish::Glow) : canvas.Detail(Palette::chrome))
        .Box(head, {0.5f, 0.2f, 1.1f});
    canvas.LightPool({0, 0, reach + 1.5f}, 12, kLampPool);
}

void Scenery::Lantern(CityCanvas& canvas, Vec3 foot) {
    Pole(canvas, foot, 3.8f, 0.12f, Palette::darkSteel);
    Turned(canvas.Detail(Palette::lampLight, Finish::Glow), foot + kUp * 3.8f, {{0.1f, 0}, {0.3f, 0.55f}}, 4);
    Turned(canvas.Detail(Palette::darkSteel), foot + kUp * 4.35f, {{0.4f, 0}, {0, 0.3f}}, 4);
    canvas.LightPool(foot, 10, kLampPool);
}

void Scenery::Bench(CityCanvas& canvas, const Pose& pose) {
    const auto frame = canvas.At(pose);
    Block(canvas.Detail(Palette::darkSteel), {}, {1.6f, 0.4f, 0.3f});
    Block(canvas.Detail(Palette::wood), {0, 0.4f, 0}, {2, 0.08f, 0.55f});
    Block(canvas.Detail(Palette::wood), {0, 0.55f, -0.27f}, {2, 0.4f, 0.07f});
    // One simple block stands in for the legs, seat and back, which are only drawn.
    Block(canvas.Obstacle(), {}, {2, 0.9f, 0.55f});
}

void Scenery::StreetFurniture(CityCanvas& canvas) {
    const RoadGraph& graph = RoadGraph::OfCity();
    for (const RoadGraph::Road& road : graph.roads) {
        FurnishSide(canvas, road, road.span, 0);
        // Reversing the span makes the other pavement the right-hand one. MarkBends is called
        // once, as it sets up boards for both directions itself.
        FurnishSide(canvas, road, Reversed(road.span), 1);
        if (road.roadClass == RoadClass::Ring) MarkBends(canvas, road);
    }
    for (const RoadGraph::Junction& junction : graph.junctions) {
        canvas.LightPool(junction.position, 20, kLampPool.Scaled(0.7f));
        if (junction.hasLights) RingRoadGantries(canvas, graph, junction);
    }
}
