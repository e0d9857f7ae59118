/*
 * Draws the city's landmarks, each from a function that builds its shape around a local origin.
 * DesignOf pairs the kind of landmark with that function and with the ground it needs. PlotOf
 * turns the result into a plot, which Landmarks uses as the frame to draw in and which the
 * reserved plots use to keep other scenery away. The shapes are stacked by hand, so the height at
 * which one part ends is repeated where the next begins, and a change to one has to be carried
 * through the rest.
 */
#include "content/city/Buildings.h"
#include "content/city/Scenery.h"
#include "content/city/Shapes.h"

using namespace Shapes;

namespace {

constexpr Color kCyan = Color::Hex(0x57d6f2), kPink = Color::Hex(0xf2609f);

/// A tapering shaft in red and white bands.
void BandedShaft(CityCanvas& canvas, Vec3 foot, float height, float footRadius, float topRadius, int bands) {
    const auto ring = [&](float band) {
        // Gives radius and height at a band's edge. Neighbouring bands share that edge and so
        // leave no gap. With 5 bands over a height of 35 and radii from 5 to 3, the first band
        // ends at radius 4.6 and height 7.
        return Vec2(Lerp(footRadius, topRadius, band / bands), height * band / bands);
    };
    for (int i = 0; i < bands; ++i)
        Turned(canvas.Mass(i % 2 ? Palette::red : Palette::white), foot, {ring(i), ring(i + 1)}, 10);
}

/// Stands in the sea.
void Pier(CityCanvas& canvas, Vec2 size) { Block(canvas.Mass(Palette::concrete), -kUp * 6.f, OnGround(size, 6)); }

void Needle(CityCanvas& canvas) {
    Turned(canvas.Mass(Palette::white), {}, {{11, 0}, {6, 22}, {3.8f, 90}, {3.2f, 150}, {15, 162}, {16, 164}}, 12);
    Turned(canvas.Mass(canvas.IsNight() ? kCyan : Palette::window, Finish::Glow), {}, {{15.5f, 164}, {15.5f, 169}}, 12);
    Turned(canvas.Mass(Palette::white), {}, {{17, 169}, {9, 174}, {2.6f, 178}, {2, 190}}, 12);
    // The mast starts where the cap ends, at 190, and its 36 m bring it to the red light at 226.
    BandedShaft(canvas, kUp * 190.f, 36, 1.5f, 0.4f, 4);
    Block(canvas.Mass(Palette::red, Finish::Glow), kUp * 226.f, Vec3(1.6f));
    // Only the lowest 10 m are solid, with the radius of the foot.
    canvas.Solid(MeshBuilder::Circle(11, 12), 10);
}

void BigWheel(CityCanvas& canvas) {
    constexpr int kCabins = 16;
    constexpr float kRadius = 34;
    constexpr std::array kCabinColors{Palette::red, Palette::amber, kCyan, Palette::green};
    // The rim's lowest point is 7 above the pier. A cabin hangs 2.2 below the rim and is 3 high,
    // which leaves 3.3 underneath.
    const Vec3 hub = kUp * (kRadius + 7);
    const auto rim = [&](int i, float share) {
        return hub + AroundAxis(kForward, 360.f * i / kCabins) * kUp * (kRadius * share);
    };
    Pier(canvas, {56, 66});
    for (int i = 0; i < kCabins; ++i) {
        Beam(canvas.Mass(canvas.IsNight() ? kCyan : Palette::white, Finish::Glow), hub, rim(i, 1), 0.55f);
        for (float share : {1.f, 0.72f})
            Beam(canvas.Mass(kPink, Finish::Glow), rim(i, share), rim(i + 1, share), share);
        canvas.Mass(kCabinColors[i % 4], Finish::Glow).Box(rim(i, 1) - kUp * 2.2f, {3.4f, 3, 3});
    }
    for (Vec2 foot : Rectangle({34, 14}))
        Beam(canvas.Mass(Palette::white), OnGround(foot), hub + kForward * (foot.y / 4), 1.4f);
    canvas.Mass(Palette::amber, Finish::Glow).Cylinder(hub - kForward * 2.8f, hub + kForward * 2.8f, 2.6f, 8);
}

void Lighthouse(CityCanvas& canvas) {
    // The rock starts at the depth of the sea bed, as the origin is at water height or above and
    // not on the bottom.
    Turned(canvas.Mass(Palette::rock), {}, {{24, -6}, {13, 3}, {0, 5}}, 7);
    BandedShaft(canvas, kUp * 3.f, 35, 5, 3, 5);
    Turned(canvas.Mass(Palette::darkSteel), kUp * 38.f, {{3, 0}, {4.4f, 0.8f}, {0, 1}}, 10);
    Turned(canvas.Mass(Palette::lampLight, Finish::Glow), kUp * 39.f, {{2.3f, 0}, {2.3f, 3.4f}}, 10);
    Turned(canvas.Mass(Palette::red), kUp * 42.4f, {{3.2f, 0}, {0, 3}}, 10);
}

/// Its boom reaches along +z.
void Crane(CityCanvas& canvas) {
    const Vec3 apex(0, 50, 5);
    Pier(canvas, {24, 19});
    for (Vec2 foot : Rectangle({17, 12})) {
        Beam(canvas.Mass(Palette::orange), OnGround(foot), OnGround(foot, 31), 1.3f);
        Beam(canvas.Mass(Palette::orange), OnGround(foot, 31), apex, 0.7f);
        // Each brace climbs to the leg mirrored in z, whose own brace comes back, so every pair
        // forms a cross.
        Beam(canvas.Mass(Palette::orange), OnGround(foot, 14), OnGround(foot * Vec2(1, -1), 30), 0.6f);
    }
    for (float y : {14.f, 31.f}) canvas.Mass(Palette::orange).Box(kUp * y, {18.4f, 1.3f, 13.4f});
    canvas.Mass(Palette::orange).Box({0, 33, 13}, {4, 2.2f, 66});
    canvas.Mass(Palette::white).Box({0, 36.2f, -11}, {7, 4.4f, 11});
    // The boom runs from z -20 to 46 with its top at 34.1, so both cables end just inside it.
    for (float z : {-19.f, 42.f}) Beam(canvas.Mass(Palette::darkSteel), apex, {0, 34, z}, 0.4f);
    Block(canvas.Mass(Palette::red, Finish::Glow), apex, Vec3(1));
}

void Ship(CityCanvas& canvas) {
    const Outline hull{{0, 88}, {9, 72}, {13, 50}, {13, -72}, {9, -80}, {-9, -80}, {-13, -72}, {-13, 50}, {-9, 72}};
    canvas.Mass(Palette::roofTile).Extrude(hull, -4, 0);
    canvas.Mass(Color::Hex(0x25456e)).Extrude(hull, 0, 7);
    // Eight stacks, from z -42 to 52.5. The quarter turn lays their 13 along the ship, which
    // leaves half a metre between stacks, and their 22 across it. The foremost ends at z 59, where
    // the hull is still 11.4 wide to each side and 11 is needed.
    for (float z = -42; z < 55; z += 13.5f) Buildings::Containers(canvas, {{{0, 7, z}, Yaw(90)}, {13, 22}});
    // From here on, positions are relative to the bridge, so the containers have to be placed
    // before it.
    const auto bridge = canvas.At({0, 7, -62});
    Buildings::Walls(canvas, Rectangle({22, 13}), 0, 18, Finish::RibbonWindows, Colors::white);
    Buildings::FlatRoof(canvas, {25, 13}, 18, Palette::white);
    Block(canvas.Mass(Palette::red), {0, 0, -10}, {5, 25, 6});
}

void Chimneys(CityCanvas& canvas) {
    for (float x : {-11.f, 0.f, 11.f}) {
        BandedShaft(canvas, {x, 9, 0}, 56, 3.4f, 2, 7);
        Block(canvas.Mass(Palette::red, Finish::Glow), {x, 65, 0}, Vec3(1));
    }
    Buildings::Walls(canvas, Rectangle({34, 18}), 0, 9, Finish::Cladding, Palette::brick);
    Buildings::FlatRoof(canvas, {34, 18}, 9, Palette::concrete);
    canvas.Solid(Rectangle({34, 18}), 9);
}

void WaterTower(CityCanvas& canvas) {
    for (Vec2 foot : Rectangle({11, 11})) {
        Beam(canvas.Mass(Palette::steel), OnGround(foot), OnGround(foot * 0.7f, 27), 0.6f);
        // The legs lean in to 0.7 of their spread at height 27. That puts them at about 0.94 at
        // height 5 and 0.74 at height 23, which the factors here follow so that the braces touch
        // them. Swapping x and y with one sign changed leads to the next leg round.
        Beam(canvas.Prop(Palette::steel), OnGround(foot * 0.95f, 5), OnGround(Vec2(foot.y, -foot.x) * 0.75f, 23),
             0.25f);
        canvas.Post(OnGround(foot), 0.4f);
    }
    // The tank's lower cone starts at 24, below the leg tops at 27, so those end hidden inside it.
    Turned(canvas.Mass(Color::Hex(0x9fd0d6)), kUp * 24.f, {{0, 0}, {7.5f, 3.5f}, {7.5f, 11}}, 12);
    Turned(canvas.Mass(Palette::roofTile), kUp * 35.f, {{8.2f, 0}, {0, 4}}, 12);
}

void Church(CityCanvas& canvas) {
    const Color stone = Palette::walls[0];
    Block(canvas.Mass(stone), {0, 0, -3}, {14, 9, 26});
    canvas.Solid(Rectangle({14, 26}, {0, -3}), 9);
    for (float yaw : {90.f, -90.f}) {
        const auto side = canvas.At({0, 0, -3}, yaw);
        for (float x = -9; x <= 9; x += 4.5f)
            Panel(canvas.Prop(canvas.IsNight() ? Palette::amber : Palette::window, Finish::Glow), {x, 5, 7.05f},
                  {1.5f, 4.6f});
        // One roof covers both sides, so it is drawn in only one of the two turned frames. Its
        // long side is x there, along the nave.
        if (yaw > 0) Buildings::PitchedRoof(canvas, kUp * 9.f, {26, 6.5f, 14}, 0, Palette::slate, stone);
    }
    const auto tower = canvas.At({0, 0, 13});
    Block(canvas.Mass(stone), {}, {7, 25, 7});
    canvas.Solid(Rectangle({7, 7}), 25);
    Buildings::PitchedRoof(canvas, kUp * 25.f, {7, 17, 7}, 7, Color::Hex(0x5fa592), stone);
    Panel(canvas.Prop(Palette::bark), {0, 2, 3.55f}, {2.6f, 4});
    for (float yaw : {0.f, 90.f, 180.f, 270.f}) {
        const auto face = canvas.At(kUp * 21.f, yaw);
        canvas.Prop(Palette::lampLight, Finish::Glow).Cylinder(kForward * 3.5f, kForward * 3.65f, 1.8f, 12);
        Text(canvas.Prop(Palette::soot), "L", {-0.42f, 0.62f, 3.72f}, {1.3f, 1.3f});
        Panel(canvas.Prop(Palette::darkSteel), {0, -6, 3.55f}, {1.4f, 4});
    }
}

void Turbine(CityCanvas& canvas) {
    const Vec3 hub(0, 58, 3);
    // The shaft starts 10 below the origin so that it stays buried on a slope.
    Turned(canvas.Mass(Palette::white), {}, {{2.3f, -10}, {1.1f, hub.y}}, 6);
    canvas.Mass(Palette::white).Box(kUp * hub.y, {2.6f, 2.6f, 7});
    // Blades are 120 degrees apart, so this range already covers every distinct position of the
    // rotor.
    const float start = canvas.random.Range(0, 120);
    for (float turn : {0.f, 120.f, 240.f})
        canvas.Mass(Palette::white).Cone(hub, hub + AroundAxis(kForward, start + turn) * kUp * 29.f, 1.4f, 0.3f, 3);
}

void HillSign(CityCanvas& canvas) {
    Text(canvas.Mass(Palette::white, Finish::Glow), "OSTREL", kUp * 19.f, {104, 17});
    // Six posts, 17 apart from -42.5 to 42.5. They reach 20 below the origin to meet ground that
    // falls away, and stand 1 behind the letters.
    for (float x = -42.5f; x < 43; x += 17) Beam(canvas.Mass(Palette::steel), {x, -20, -1}, {x, 12, -1}, 0.8f);
}

struct Design {
    void (*draw)(CityCanvas&);
    Vec2 ground;  ///< m kept free for it
};

const Design& DesignOf(const CityLayout::Landmark& landmark) {
    // Entries are found by the numeric value of the landmark's kind, so their order must match
    // that enum. Too few entries would still compile and leave null functions at the end. The
    // table is static, which keeps the returned reference valid.
    static constexpr std::array<Design, 10> kDesigns{{{Needle, {26, 26}},
                                                      {BigWheel, {50, 90}},
                                                      {Lighthouse, {}},
                                                      {Crane, {}},
                                                      {Ship, {}},
                                                      {Chimneys, {40, 24}},
                                                      {WaterTower, {20, 20}},
                                                      {Church, {34, 70}},
                                                      {Turbine, {}},
                                                      {HillSign, {120, 90}}}};
    return kDesigns[static_cast<int>(landmark.kind)];
}

}  // namespace

Plot Scenery::PlotOf(const CityLayout::Landmark& landmark) {
    const Vec3 place = OnGround(landmark.place);
    // On the sea bed the height is negative and is lifted to 0, so piers and ships start at 0; on
    // a hill the landmark stands at the height of the ground.
    return {{place + kUp * std::max(OutskirtsHeight(place), 0.f), Yaw(landmark.yaw)}, DesignOf(landmark).ground};
}

void Scenery::Landmarks(CityCanvas& canvas) {
    for (const CityLayout::Landmark& landmark : CityLayout::Get().landmarks) {
        const auto frame = canvas.At(PlotOf(landmark).pose);
        DesignOf(landmark).draw(canvas);
    }
}
