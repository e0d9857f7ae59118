/*
 * Fills the special plots that CitySites lists, from the plaza and the fuel station to the mission
 * yards and the stunt ramps. Yards calls one function per site, and each opens a frame at the
 * site's pose, so everything below it uses local coordinates. Site data in world space, such as
 * bays and slots, is converted with ToLocal before it is drawn. Helpers such as Totem and
 * BackBuilding set no plot pose themselves and rely on the caller's frame being open. What is
 * drawn and what blocks the way are given separately, through meshes on one side and Solid or Post
 * on the other, so a change of size has to be made in both.
 */
#include "content/city/Buildings.h"
#include "content/city/Scenery.h"
#include "content/city/Shapes.h"
#include "content/city/Trees.h"

using namespace Shapes;

// A yard is drawn in its plot's frame, so with the road towards +z.

namespace {

constexpr Color kTarmac = Color::Hex(0x7b7c80), kFloodlight = Color::Hex(0x565e66);
constexpr Color kTerracotta = Color::Hex(0xb5745a);
// Above the 0.01 at which Surface lays its patch, so that paint stays visible on it.
constexpr float kPaintHeight = 0.013f;
constexpr int kRampSlices = 8;

/// With its way in over the pavement.
void Surface(CityCanvas& canvas, const Plot& plot, Color color, Finish finish) {
    const float driveway = CityLayout::Get().pavementWidth - 0.55f;
    // Lengthened by the driveway and moved forward by half of it, so that the back edge stays on
    // the plot's boundary and the extra length all lies in front, across the pavement.
    Patch(canvas.Ground(color, finish), {0, 0.01f, driveway / 2}, plot.size + Vec2(0, driveway));
    // The footing covers the plot alone, since the pavement in front has its own from
    // Scenery_Roads.cpp.
    Patch(canvas.Floor(CityCanvas::Footing::Paved), kUp * 0.004f, plot.size);
}

void Stripe(CityCanvas& canvas, Vec2 middle, Vec2 size, Color color = Palette::markingWhite) {
    Patch(canvas.Paint(color), OnGround(middle, kPaintHeight), size);
}

void Bay(CityCanvas& canvas, Vec2 middle, Vec2 size, Color color) {
    // The size is measured between the middles of the stripes, so the paint reaches 0.1 further on
    // each side. The cross stripes are 0.2 longer to fill the corners.
    for (float side : {-0.5f, 0.5f}) {
        Stripe(canvas, middle + Vec2(side * size.x, 0), {0.2f, size.y}, color);
        Stripe(canvas, middle + Vec2(0, side * size.y), {size.x + 0.2f, 0.2f}, color);
    }
}

void Ring(CityCanvas& canvas, Vec3 middle, float inner, float outer, Color color) {
    // A profile of two points at one height turns into a flat ring. It runs from the outside in,
    // like the top of the fountain's rim, so that it faces up.
    Turned(canvas.Paint(color), middle + kUp * kPaintHeight, {{outer, 0}, {inner, 0}}, 40);
}

/// Reads from both sides.
void Sign(CityCanvas& canvas, Vec3 middle, Vec2 size, std::string_view text, Color color) {
    canvas.Prop(color.Scaled(canvas.IsNight() ? 0.65f : 1), Finish::Glow).Box(middle, {size.x, size.y, 0.5f});
    for (float yaw : {0.f, 180.f}) {
        const auto frame = canvas.At(middle, yaw);
        // The panel is 0.5 deep, so letters at 0.3 stand just clear of its face at 0.25. The half
        // turn of the frame puts the second copy on the back.
        Text(canvas.Prop(Palette::white, Finish::Glow), text, kForward * 0.3f, size * Vec2(0.82f, 0.55f));
    }
}

/// A sign on a tall post at a plot's front corner, turned to the passing traffic.
void Totem(CityCanvas& canvas, const Plot& plot, std::string_view text, Color color) {
    // The quarter turn lets the sign's faces look along the road instead of across it. The panel
    // is 6 wide and its middle is 1 behind the front edge, so it hangs 2 out over that edge, with
    // its underside at 7.9.
    const auto frame = canvas.At({2 - plot.size.x / 2, 0, plot.size.y / 2 - 1}, 90);
    Block(canvas.Prop(Palette::white), {}, {0.7f, 8, 0.45f});
    canvas.Post({}, 0.45f);
    Sign(canvas, kUp * 9.2f, {6, 2.6f}, text, color);
}

void Planter(CityCanvas& canvas, Vec3 foot) {
    const auto frame = canvas.At(foot);
    Block(canvas.Detail(Palette::kerb), {}, {3.4f, 0.55f, 3.4f});
    Patch(canvas.Detail(Palette::grass), kUp * 0.57f, {2.9f, 2.9f});
    canvas.Solid(Rectangle({3.4f, 3.4f}), 0.9f);
    Trees::Palm(canvas, {}, canvas.random.Range(8, 10));
}

void Fountain(CityCanvas& canvas, Vec3 foot) {
    const auto frame = canvas.At(foot);
    Ring(canvas, {}, 7, 9, kTerracotta);
    Turned(canvas.Prop(Palette::kerb), {}, {{7, 0}, {7, 0.8f}, {6.3f, 0.8f}, {6.3f, 0.4f}}, 16);
    // The disc is slightly wider than the basin's inner radius of 6.3, so its rim hides in the
    // wall. The inner wall goes down to 0.4, below the water at 0.55, which leaves no gap.
    canvas.Prop(Palette::water.Scaled(1.2f), Finish::Water).Floor(MeshBuilder::Circle(6.4f, 16), 0.55f);
    Turned(canvas.Prop(Palette::kerb), {}, {{1.5f, 0}, {0.8f, 1.6f}, {3, 2.5f}, {0.9f, 2.6f}}, 10);
    Turned(canvas.Mass(Palette::white), {}, {{1, 2.5f}, {0.6f, 14}, {0, 15.5f}}, 4);
    canvas.Solid(MeshBuilder::Circle(7, 16), 1);
    canvas.LightPool({}, 15, Color::Hex(0x35607a));
}

void Flag(CityCanvas& canvas, Vec3 foot, Color color) {
    const auto frame = canvas.At(foot);
    Beam(canvas.Detail(Palette::white), {}, kUp * 9.f, 0.13f);
    canvas.Post({}, 0.12f);
    for (int fold = 0; fold < 3; ++fold) {
        // Alternate folds turn 20 degrees either way. Turned like that, a piece 0.82 wide spans
        // about 0.77, just enough to overlap the next one at 0.76.
        const auto cloth = canvas.At({0.42f + 0.76f * fold, 8.1f - 0.07f * fold, 0}, fold % 2 ? 20 : -20);
        canvas.Detail(color).Box({}, {0.82f, 1.5f, 0.03f});
    }
}

void CompassRose(CityCanvas& canvas, Vec3 middle, float radius) {
    for (int point = 0; point < 8; ++point) {
        const auto frame = canvas.At(middle + kUp * kPaintHeight, 45.f * point);
        // Odd points are shorter, which makes the diagonals of the rose. With a radius of 10 the
        // tips reach 10 and 6.6, and the notches, shared with the neighbouring points, lie at 3.
        const Vec3 tip = kForward * radius * (point % 2 ? 0.66f : 1), notch = kForward * radius * 0.3f;
        canvas.Paint(kTerracotta).Triangle({}, tip, Yaw(22.5f) * notch);
        canvas.Paint(Color::Hex(0x5f7f91)).Triangle({}, Yaw(-22.5f) * notch, tip);
    }
    Ring(canvas, middle, radius + 0.4f, radius + 1, kTerracotta);
}

void Plaza(CityCanvas& canvas, const Plot& plot) {
    constexpr std::array kFlags{Palette::red, Palette::amber, Palette::blue};
    const auto frame = canvas.At(plot.pose);
    const Vec2 half = plot.size / 2.f;
    Surface(canvas, plot, Color::Hex(0xcdbc9f), Finish::PavingOver);
    CompassRose(canvas, {0, 0, 15}, 10);
    Fountain(canvas, {0, 0, 11 - half.y});
    for (float side : {-1.f, 1.f}) {
        for (float x : {19.5f, half.x - 8}) Stripe(canvas, {side * x, 0}, {0.7f, plot.size.y}, kTerracotta);
        // Planters stand 14 apart, with a bench halfway after each one that still fits. For a
        // plaza 60 deep they stand at 26, 12, -2 and -16, with benches at 19, 5, -9 and -23.
        for (float z = half.y - 4; z > -half.y; z -= 14) {
            Planter(canvas, {side * (half.x - 4), 0, z});
            if (z - 7 > -half.y) Scenery::Bench(canvas, {{side * (half.x - 4), 0, z - 7}, Yaw(-90 * side)});
        }
        for (float z : {half.y - 3, 8.f, -14.f}) Scenery::Lantern(canvas, {side * 21, 0, z});
        for (int i = 0; i < 3; ++i) Flag(canvas, {side * 21, 0, 24.f - 5 * i}, kFlags[i]);
        for (float z : {19.f, -3.f}) Trees::FlowerBed(canvas, {side * 25.5f, 0, z}, 3.2f);
    }
    canvas.LightPool({0, 0, 10}, 30, Color::Hex(0x3d2f18));
}

/// The building along the back of a forecourt; returns the z of its front.
float BackBuilding(CityCanvas& canvas, const Plot& plot, float height, Color walls, Color trim) {
    const Vec2 size(plot.size.x - 8, 11);
    // Keeps the back wall 0.5 inside the plot. On a plot 30 deep the building is centred on -9 and
    // reaches from -14.5 to -3.5, and -3.5 is returned. That value is in the plot's frame, not in
    // this inner one.
    const auto frame = canvas.At({0, 0, (size.y - plot.size.y) / 2 + 0.5f});
    Block(canvas.Mass(walls), {}, OnGround(size, height));
    Buildings::FlatRoof(canvas, size, height, trim);
    canvas.Solid(Rectangle(size), height);
    return size.y - plot.size.y / 2 + 0.5f;
}

void FuelStation(CityCanvas& canvas, const Plot& plot) {
    const auto frame = canvas.At(plot.pose);
    Surface(canvas, plot, kTarmac, Finish::AsphaltOver);
    const float front = BackBuilding(canvas, plot, 4.2f, Palette::white, Palette::red);
    for (const auto& [x, name] : {std::pair(-8.4f, "CAFE"), std::pair(0.f, "MARKET"), std::pair(8.4f, "DINER")}) {
        const auto shop = canvas.At({x, 0, front + 0.05f});
        Buildings::Shop(canvas, CityMaterials::ShopNamed(name), CityMaterials::kShopSize.x);
    }
    canvas.Mass(Palette::red).Box({0, 6.1f, 5}, {23, 1.2f, 13});
    canvas.Prop(Palette::white).Box({0, 5.45f, 5}, {22, 0.15f, 12});
    // The four corners give x = 3.5 and -3.5, and the factor adds 8.75 and -8.75, so eight lamps
    // hang under the canopy in two rows, at z = 2 and z = 8.
    for (Vec2 place : Rectangle({7, 6}, {0, 5}))
        for (float x : {place.x, place.x * 2.5f})
            canvas.Detail(Palette::white, Finish::Glow).Box({x, 5.35f, place.y}, {1.4f, 0.1f, 1.4f});
    // The canopy's front face is at 5 + 13 / 2 = 11.5, so the letters sit 0.06 before it.
    Text(canvas.Prop(Palette::white, Finish::Glow), "FUEL", {0, 6.1f, 11.56f}, {8, 0.75f});
    for (float x : {-6.f, 6.f}) {
        const auto island = canvas.At({x, 0, 5});
        Block(canvas.Detail(Palette::kerb), {}, {1.4f, 0.2f, 7});
        Block(canvas.Prop(Palette::white), {}, {0.6f, 5.4f, 0.6f});
        // One block covers the column and both pumps, which end at 2.65 from the middle. The low
        // kerb around them is not part of it.
        canvas.Solid(Rectangle({1.1f, 5.6f}), 2);
        for (float z : {-2.1f, 2.1f}) {
            Block(canvas.Detail(Palette::red), {0, 0.2f, z}, {0.7f, 1.9f, 1.1f});
            canvas.Detail(Palette::white, Finish::Glow).Box({0, 1.6f, z}, {0.76f, 0.5f, 0.8f});
        }
    }
    Totem(canvas, plot, "FUEL", Palette::red);
    canvas.LightPool({0, 0, 5}, 19, kFloodlight);
}

void Workshop(CityCanvas& canvas, const CitySites::Forecourt& forecourt, std::string_view name, Color color) {
    const auto frame = canvas.At(forecourt.plot.pose);
    Surface(canvas, forecourt.plot, kTarmac, Finish::AsphaltOver);
    const float front = BackBuilding(canvas, forecourt.plot, 6.4f, Palette::walls[5], color);
    for (float x : {-9.f, 0.f, 9.f}) {
        Block(canvas.Prop(color), {x, 0, front}, {7, 4.9f, 0.4f});
        // Makes six rows from 0.4 to 4.15. Only the one at 2.65 falls between 2.5 and 3 and
        // becomes the window. Rows 0.68 high at steps of 0.75 leave thin grooves.
        for (float y = 0.4f; y < 4.4f; y += 0.75f)
            Panel(canvas.Detail(y > 2.5f && y < 3 ? Palette::window : Palette::chrome), {x, y, front + 0.24f},
                  {6.2f, 0.68f});
    }
    Sign(canvas, {0, 8.6f, front}, {14, 3}, name, color);
    // The painted bay takes its place from the site data, so the marking moves with it. Only the
    // position is used: the bay is drawn square to the plot.
    const Vec3 bay = forecourt.plot.pose.ToLocal(forecourt.bay.position);
    Bay(canvas, {bay.x, bay.z}, {7, 8}, Palette::markingYellow);
    Totem(canvas, forecourt.plot, name, color);
    canvas.LightPool(bay, 18, kFloodlight);
}

void MissionYard(CityCanvas& canvas, const CitySites::Mission& mission) {
    const Plot& plot = mission.plot;
    const auto frame = canvas.At(plot.pose);
    Surface(canvas, plot, kTarmac, Finish::AsphaltOver);
    for (const Pose& slot : mission.slots) {
        const Vec3 middle = plot.pose.ToLocal(slot.position);
        Bay(canvas, {middle.x, middle.z}, {3.6f, 6.4f}, Palette::markingWhite);
    }
    for (float side : {-1.f, 1.f}) {
        Scenery::StreetLamp(canvas, {{side * (plot.size.x / 2 - 1.5f), 0, 0}, Yaw(-90 * side)});
        Trees::Broadleaf(canvas, {side * (plot.size.x / 2 - 3.5f), 0, 3.5f - plot.size.y / 2}, 8);
    }
    Buildings::Billboard(canvas, {0, 0, 1.5f - plot.size.y / 2}, 3.5f);
}

void PoliceBay(CityCanvas& canvas, const Plot& plot) {
    const auto frame = canvas.At(plot.pose);
    Surface(canvas, plot, kTarmac, Finish::AsphaltOver);
    // One unit less than the plot leaves 0.4 between the paint and the boundary.
    Bay(canvas, {}, plot.size - 1.f, Palette::markingYellow);
}

void BusShelter(CityCanvas& canvas, const Plot& plot) {
    const auto frame = canvas.At(plot.pose);
    const float back = -plot.size.y / 2 + 0.2f;
    canvas.Detail(Palette::blue).Box({0, 2.7f, 0}, OnGround(plot.size, 0.2f));
    Block(canvas.Detail(Palette::window.Scaled(1.5f)), {0, 0, back}, {plot.size.x - 0.6f, 2.6f, 0.12f});
    // Only the back wall blocks the way, so the shelter can be entered from the front and the
    // sides. The block is deeper than the thin pane it stands for.
    canvas.Solid(Rectangle({plot.size.x, 0.4f}, {0, back}), 2.7f);
    Scenery::Bench(canvas, {{0, 0, back + 0.6f}, {}});
    Sign(canvas, {0, 3.2f, 0.8f}, {2, 0.8f}, "BUS", Palette::blue);
}

/// One of the slices that a ramp is made of. It starts nearly level, so that a low car does not ground on it.
void RampSlice(CityCanvas& canvas, Vec3 size, int slice) {
    const auto edge = [&](int end, float across) {
        // Neighbouring slices get the same value at their shared edge, so the deck has no steps.
        // The cast avoids integer division, which would give 0 for every edge but the last.
        const float t = static_cast<float>(slice + end) / kRampSlices;
        // The height follows t * (0.35 + 0.65 * t), which is 0 at the foot and 1 at the lip. The
        // first eighth of the length climbs only 5.4% of the height, the last eighth almost 20%.
        return Vec3(across / 2, t * (0.35f + 0.65f * t), t) * size;
    };
    const auto face = [&](Color color, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
        // Every face is added to the footing as well, so that wheels meet exactly what is drawn.
        canvas.Mass(color.Scaled(canvas.IsNight() ? 0.5f : 1), Finish::Glow).Quad(a, b, c, d);
        canvas.Floor(CityCanvas::Footing::Paved).Quad(a, b, c, d);
    };
    const auto deck = [&](Color color, float left, float right) {
        face(color, edge(0, left), edge(1, left), edge(1, right), edge(0, right));
    };
    const bool odd = slice % 2;
    deck(Palette::orange.Scaled(odd ? 0.95f : 0.85f), -0.82f, 0.82f);
    for (float left : {-1.f, 0.82f}) deck(odd ? Palette::plastic : Palette::markingWhite, left, left + 0.18f);
    face(Palette::steel, Flat(edge(0, 1)), edge(0, 1), edge(1, 1), Flat(edge(1, 1)));
    // The corners run the other way round than on the right side, so that this wall also faces
    // outwards.
    face(Palette::steel, Flat(edge(1, -1)), edge(1, -1), edge(0, -1), Flat(edge(0, -1)));
    // Only the last slice has an open end to close, the upright face under the lip.
    if (slice == kRampSlices - 1) face(Palette::amber, Flat(edge(1, 1)), edge(1, 1), edge(1, -1), Flat(edge(1, -1)));
    if (odd) canvas.Paint(Palette::markingWhite).Triangle(edge(0, -0.4f), edge(1, 0), edge(0, 0.4f));
}

void Ramp(CityCanvas& canvas, const CitySites::Ramp& ramp) {
    const auto frame = canvas.At(ramp.foot);
    const Vec3 size = ramp.size;
    for (int slice = 0; slice < kRampSlices; ++slice) RampSlice(canvas, size, slice);
    Text(canvas.Prop(Palette::plastic), "WRONG WAY", {0, size.y / 2, size.z + 0.04f}, {size.x - 1, 1});
    for (float side : {-1.f, 1.f}) {
        Flag(canvas, {side * (size.x / 2 + 3), 0, size.z}, Palette::orange);
        // Marks the run-up, which lies at negative z. With 60 between start and foot, pairs are
        // painted at -8, -24, -40 and -56.
        for (float z = -8; z > -Distance(ramp.start.position, ramp.foot.position); z -= 16) {
            // The strokes lean inwards towards the ramp and meet on the centre line, which makes
            // arrowheads pointing at it.
            const auto stroke = canvas.At({side * 1.2f, 0, z}, -45 * side);
            Stripe(canvas, {}, {0.7f, 4.1f}, Palette::markingYellow);
        }
    }
    for (float z = -120; z <= 120; z += 40) canvas.LightPool(kForward * z, 18, kFloodlight.Scaled(0.6f));
}

}  // namespace

void Scenery::Yards(CityCanvas& canvas) {
    const CitySites& sites = CitySites::OfCity();
    Plaza(canvas, sites.plaza);
    FuelStation(canvas, sites.fuelStation.plot);
    Workshop(canvas, sites.repairStation, "REPAIR", Palette::green);
    Workshop(canvas, sites.garage, "GARAGE", Palette::blue);
    for (const CitySites::Mission& mission : sites.missions) MissionYard(canvas, mission);
    for (const Plot& plot : sites.policePlots) PoliceBay(canvas, plot);
    BusShelter(canvas, sites.busShelter);
    for (const CitySites::Ramp& ramp : sites.ramps) Ramp(canvas, ramp);
}
