#include "content/city/Scenery.h"
#include "content/city/Shapes.h"
#include "content/city/Trees.h"

using namespace Polylines;
using namespace Shapes;

namespace {

constexpr Color kLampPool = Color::Hex(0x7a6648), kSignGreen = Color::Hex(0x1f7a52);
constexpr float kLampSpacing = 40, kClearOfJunction = 12;

void Pole(CityCanvas& canvas, Vec3 foot, float height, float radius, Color color) {
    canvas.Detail(color).Cone(foot, foot + kUp * height, radius, radius * 0.6f, 4, MeshBuilder::Ends::Open);
    canvas.Post(foot, radius, height);
}

void StreetTree(CityCanvas& canvas, District district) {
    if (district != District::Residential) Patch(canvas.Paint(Palette::dirt.Scaled(0.75f)), kUp * 0.01f, {1.5f, 1.5f});
    Trees::Broadleaf(
        canvas, {}, district == District::Residential ? canvas.random.Range(7, 9.5f) : canvas.random.Range(6.2f, 7.4f));
}

void SpeedSign(CityCanvas& canvas, float speed) {
    Pole(canvas, {}, 2.6f, 0.06f, Palette::steel);
    const Vec3 middle(0, 2.7f, 0.07f);
    canvas.Detail(Palette::red).Cylinder(middle, middle + kForward * 0.02f, 0.5f, 10);
    const auto facing = canvas.At({middle + kForward * 0.035f, FromEuler(90, 0, 0)});
    canvas.Detail(Palette::white).Floor(MeshBuilder::Circle(0.39f, 10), 0);
    const auto upright = canvas.At({kUp * 0.015f, FromEuler(-90, 0, 0)});
    Text(canvas.Detail(Palette::soot), std::to_string(RoundToInt(speed)), {}, {0.5f, 0.32f});
}

/// Hangs over the lanes to its +x, and names the avenue ahead.
void Gantry(CityCanvas& canvas, std::string street) {
    std::ranges::transform(street, street.begin(), [](char c) { return std::toupper(c); });
    Pole(canvas, {}, 8.2f, 0.28f, Palette::steel);
    Beam(canvas.Detail(Palette::steel), {0, 7.3f, 0}, {9, 7.3f, 0}, 0.25f);
    canvas.Detail(Palette::white).Box({5.6f, 7.3f, 0.2f}, {7.6f, 2.1f, 0.12f});
    Panel(canvas.Detail(kSignGreen.Scaled(canvas.IsNight() ? 0.6f : 1), Finish::Glow), {5.6f, 7.3f, 0.29f},
          {7.4f, 1.9f});
    Text(canvas.Detail(Palette::white, Finish::Glow), street, {5.6f, 7.3f, 0.33f}, {6.6f, 0.8f});
}

/// The district of the block that a point of the pavement belongs to; nothing outside the ring road.
std::optional<District> DistrictAt(const RoadGraph& graph, Vec3 point) {
    for (const Polyline& block : graph.blocks)
        if (Encloses(block, point)) return Scenery::DistrictOf(block);
    return std::nullopt;
}

/// The right-hand pavement of a road, as driven along `span`. The two sides' lamps are staggered by `shift`.
void FurnishSide(CityCanvas& canvas, const RoadGraph::Road& road, const Polyline& span, int shift) {
    const Polyline line = Raised(Offset(span, road.profile.width / 2 + 1.4f), CityLayout::Get().kerbHeight);
    const float length = LengthOf(line) - 2 * kClearOfJunction;
    const int steps = 2 * std::max(RoundToInt(length / kLampSpacing), 1);
    const std::optional<District> district = DistrictAt(RoadGraph::OfCity(), At(line, length / 2).position);
    for (int i = 0; i <= steps; ++i) {
        const Pose place = At(line, kClearOfJunction + length * i / steps);
        if (Scenery::IsReserved(place.position)) continue;
        const auto frame = canvas.At(place);
        if ((i + shift) % 2 == 0) {
            Scenery::StreetLamp(canvas, {{}, Yaw(-90)});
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
    const std::string& avenue = graph.roads[std::ranges::find_if_not(junction.arms, isRing)->road].street;
    for (const RoadGraph::Arm& arm : junction.arms) {
        if (!isRing(arm)) continue;
        const Polyline& lane = graph.lanes[arm.lanesIn.back()].points;
        const Pose foot = Within(At(lane, LengthOf(lane) - 44), {6, 0, 0}, 180);
        if (Scenery::IsReserved(foot.position)) continue;
        const auto frame = canvas.At(foot);
        Gantry(canvas, avenue);
    }
}

}  // namespace

void Scenery::StreetLamp(CityCanvas& canvas, const Pose& pose) {
    const auto frame = canvas.At(pose);
    const Vec3 top(0, 7.6f, 0), head(0, 8.2f, 2.7f);
    Pole(canvas, {}, top.y, 0.17f, Palette::darkSteel);
    Beam(canvas.Detail(Palette::darkSteel), top - kUp * 0.05f, head, 0.12f);
    (canvas.IsNight() ? canvas.Prop(Palette::litWindow.Scaled(1.2f), Finish::Glow) : canvas.Detail(Palette::chrome))
        .Box(head, {0.5f, 0.2f, 1.1f});
    canvas.LightPool({0, 0, 4}, 14, kLampPool);
}

void Scenery::Lantern(CityCanvas& canvas, Vec3 foot) {
    Pole(canvas, foot, 3.8f, 0.12f, Palette::darkSteel);
    Turned(canvas.Detail(Palette::lampLight, Finish::Glow), foot + kUp * 3.8f, {{0.1f, 0}, {0.3f, 0.55f}}, 4);
    Turned(canvas.Detail(Palette::darkSteel), foot + kUp * 4.35f, {{0.4f, 0}, {0, 0.3f}}, 4);
    if (foot.y < 0.3f) canvas.LightPool(foot, 10, kLampPool);
}

void Scenery::Bench(CityCanvas& canvas, const Pose& pose) {
    const auto frame = canvas.At(pose);
    Block(canvas.Detail(Palette::darkSteel), {}, {1.6f, 0.4f, 0.3f});
    Block(canvas.Detail(Palette::wood), {0, 0.4f, 0}, {2, 0.08f, 0.55f});
    Block(canvas.Detail(Palette::wood), {0, 0.55f, -0.27f}, {2, 0.4f, 0.07f});
    Block(canvas.Obstacle(), {}, {2, 0.9f, 0.55f});
}

void Scenery::StreetFurniture(CityCanvas& canvas) {
    const RoadGraph& graph = RoadGraph::OfCity();
    for (const RoadGraph::Road& road : graph.roads) {
        FurnishSide(canvas, road, road.span, 0);
        FurnishSide(canvas, road, Reversed(road.span), 1);
    }
    for (const RoadGraph::Junction& junction : graph.junctions) {
        canvas.LightPool(junction.position, 20, kLampPool.Scaled(0.7f));
        if (junction.hasLights) RingRoadGantries(canvas, graph, junction);
    }
}
