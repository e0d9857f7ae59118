/*
 * Assembles towers and terraces from shared parts, sending geometry and solids to the canvas.
 * `Tower` and `Terrace` open a frame on the plot, add one solid, then put shops, window walls and
 * a roof on the same outline. `ForEachSide` gives each edge of an outline its own frame, so the
 * wall and shop code can work as if it faced +z. Tops and bottoms are levels in the plot's frame,
 * not lengths, so a part has to start where the one below it stopped.
 */
#include "content/city/Buildings.h"

#include "content/city/Shapes.h"

using namespace Shapes;
using CityMaterials::kShopGrid;

namespace {

constexpr float kShopHeight = CityMaterials::kShopSize.y;
constexpr Color kRoofFelt = Color::Hex(0x7d7f86), kStone = Color::Hex(0xe6e0d2);
constexpr std::array kGlassTints{Color::Hex(0x6fa8d6), Color::Hex(0x62b0b5), Color::Hex(0x5f8fd0), Color::Hex(0x9cc0d8),
                                 Color::Hex(0x7fa39c)};
constexpr std::array kTerraceColors{Color::Hex(0xf3e3c3), Color::Hex(0xf0c583), Color::Hex(0xe39a76),
                                    Color::Hex(0xd98a72), Color::Hex(0xb4d2bd), Color::Hex(0xaac6e0),
                                    Color::Hex(0xf2efe8), Color::Hex(0xe8b4a8), Color::Hex(0xd2a98c)};
constexpr std::array kNeon{Color::Hex(0x4fd8ff), Color::Hex(0xff5fa8), Color::Hex(0xffc24f), Color::Hex(0x9d8cff)};

/// Calls `draw` in a frame on the middle of each side, with +z outwards, with that side's length.
template <class Draw>
void ForEachSide(CityCanvas& canvas, const Outline& outline, Draw draw) {
    // The edge crossed with up points outwards only while the outline runs clockwise; the other
    // way round, shops and walls would face inwards. The modulo joins the last corner to the
    // first.
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec3 a = OnGround(outline[i]), b = OnGround(outline[(i + 1) % outline.size()]);
        // Nothing reads `frame`, but it has to outlive the call to `draw`, which works in it.
        const auto frame = canvas.At({(a + b) / 2.f, LookAlong(Cross(b - a, kUp))});
        draw(Distance(a, b));
    }
}

void Awning(CityCanvas& canvas, float width, Color color) {
    constexpr int kStripes = 7;
    // The outer edge hangs 2.4 m up and 1.2 m out, and `toWall` climbs 0.62 m back to the wall.
    // With seven stripes the even ones take `color`, so both ends are coloured.
    const auto edge = [&](float stripe) { return Vec3(width * (stripe / kStripes - 0.5f), 2.4f, 1.2f); };
    const Vec3 toWall(0, 0.62f, -1.2f);
    for (int i = 0; i < kStripes; ++i)
        canvas.Detail(i % 2 ? Palette::white : color)
            .Quad(edge(i + 1), edge(i + 1) + toWall, edge(i) + toWall, edge(i));
    // The same sheet with its corners in the opposite order, which makes it face downwards. One
    // plain quad is enough there.
    canvas.Detail(color).Quad(edge(0), edge(0) + toWall, edge(kStripes) + toWall, edge(kStripes));
}

/// Sticks out over the pavement, with its letters one above the other.
void BladeSign(CityCanvas& canvas, Vec3 top) {
    constexpr std::array<std::string_view, 6> kWords{"HOTEL", "BAR", "CINEMA", "CLUB", "JAZZ", "GRILL"};
    constexpr float kLine = 1.15f;
    const std::string_view word = canvas.Pick(kWords);
    const Color neon = canvas.Pick(kNeon);
    // 1.15 m for each letter and 0.4 m to spare: HOTEL needs 5 * 1.15 + 0.4 = 6.15 m, hanging down
    // from `top`.
    const float height = word.size() * kLine + 0.4f;
    canvas.Detail(Color::Hex(0x262b3d)).Box(top + Vec3(0, -height / 2, 0.8f), {0.3f, height, 1.3f});
    // One pass for each side of the board. Its faces lie 0.15 m from its middle, so letters at
    // 0.18 m stand just clear of them.
    for (float yaw : {90.f, -90.f}) {
        const auto frame = canvas.At(top + kForward * 0.8f, yaw);
        for (size_t i = 0; i < word.size(); ++i)
            Text(canvas.Detail(neon, Finish::Glow), word.substr(i, 1), {0, -0.75f - i * kLine, 0.18f}, {1, 0.8f});
    }
}

void RoofPlant(CityCanvas& canvas, Vec2 roof, float height) {
    RandomSource& random = canvas.random;
    // Given a unit circle, the block stays on the roof: a shift of 0.2 and half of 0.45 reach
    // 0.425 of the roof's size from the middle, and the edge is at 0.5.
    const Vec3 size(roof.x * random.Range(0.25f, 0.45f), random.Range(2.2f, 4), roof.y * random.Range(0.25f, 0.45f));
    Block(canvas.Prop(Palette::concrete), OnGround(random.InCircle() * roof * 0.2f, height), size);
}

void Mast(CityCanvas& canvas, float foot, float height) {
    canvas.Mass(Palette::white).Cone(kUp * foot, kUp * (foot + height), 0.7f, 0.15f, 4, MeshBuilder::Ends::Open);
    Block(canvas.Mass(Palette::red, Finish::Glow), kUp * (foot + height), Vec3(0.9f));
}

/// The look of one tower's shaft.
struct Shaft {
    CityCanvas& canvas;
    Finish facade;
    Color color;
    // Used for the rims at night only; by day they are stone.
    Color crown;

    /// A stage of the shaft, under a rim that is lit at night.
    void Stage(const Outline& outline, float bottom, float top) const {
        // The wall stops 1.2 m short to leave room for the rim, so a stage has to be taller than
        // that. The rim has no ends, and the felt closes it.
        Buildings::Walls(canvas, outline, bottom, top - 1.2f, facade, color);
        MeshBuilder& rim = canvas.IsNight() ? canvas.Mass(crown, Finish::Glow) : canvas.Mass(kStone);
        rim.Extrude(outline, top - 1.2f, top, MeshBuilder::Ends::Open);
        canvas.Mass(kRoofFelt).Floor(outline, top);
    }
    void Stepped(Vec2 size, float bottom, float top) const {
        // These are fractions of `top`, not of the shaft's length: with a top of 100 m the stages
        // end at 62, 86 and 100 m and the mast at 118 m. `bottom` must lie well below the first.
        Stage(Rectangle(size), bottom, top * 0.62f);
        Stage(Rectangle(size * 0.78f), top * 0.62f, top * 0.86f);
        Stage(Rectangle(size * 0.52f), top * 0.86f, top);
        Mast(canvas, top, top * 0.18f);
    }
    void Chamfered(Vec2 size, float bottom, float top) const {
        Stage(Rectangle(size, {}, size.x * 0.18f), bottom, top);
        RoofPlant(canvas, size, top);
    }
    void Round(Vec2 size, float bottom, float top) const {
        const float radius = std::min(size.x, size.y) / 2;
        Stage(MeshBuilder::Circle(radius, 12), bottom, top - 8);
        Stage(MeshBuilder::Circle(radius * 0.7f, 12), top - 8, top);
    }
    void Pointed(Vec2 size, float bottom, float top) const {
        // The 13 m roof starts at `top`, so the building ends above the height asked for. Its hip
        // is the full width, which shrinks the ridge to a point.
        Stage(Rectangle(size * 0.9f), bottom, top - 9);
        Stage(Rectangle(size * 0.72f), top - 9, top);
        Buildings::PitchedRoof(canvas, kUp * top, OnGround(size * 0.66f, 13), size.x, Color::Hex(0x5fa592), color);
    }
    void Split(Vec2 size, float bottom, float top) const {
        // The two slabs meet without overlapping: in parts of the width, the first spans -0.5 to
        // 0.06 and the second 0.06 to 0.5.
        Stage(Rectangle(size * Vec2(0.56f, 1), {-size.x * 0.22f, 0}), bottom, top);
        Stage(Rectangle(size * Vec2(0.44f, 0.76f), {size.x * 0.28f, 0}), bottom, top * 0.74f);
    }
};

void Balconies(CityCanvas& canvas, Vec2 size, int storeys, Color color) {
    const Vec2 cell = CityMaterials::GridOf(Finish::Flats).size;
    // Rounds as `Walls` does, so that balconies line up with windows, on the second bay from each
    // end. With cells 4 m wide, a 21 m front has 5 bays of 4.2 m and balconies at -4.2 and 4.2 m.
    const float bay = size.x / RoundToInt(size.x / cell.x), x = size.x / 2 - 1.5f * bay;
    for (int storey = 1; storey < storeys; ++storey)
        for (float side : {-x, x})
            canvas.Detail(color).Box({side, kShopHeight + storey * cell.y + 0.5f, size.y / 2 + 0.5f}, {2.5f, 0.95f, 1});
}

}  // namespace

void Buildings::Walls(CityCanvas& canvas, const Outline& outline, float bottom, float top, Finish facade, Color color) {
    const CityMaterials::WindowGrid grid = CityMaterials::GridOf(facade);
    ForEachSide(canvas, outline, [&](float length) {
        // Windows are stretched a little to fit a whole number, and even a tiny wall gets one.
        const Vec2 windows = glm::max(glm::round(Vec2(length, top - bottom) / grid.size), 1.f);
        // Each side starts at a random cell, so that sides differ. The texture has to repeat: 10
        // windows from cell 3 of a grid of 8 run from 0.375 to 1.625.
        const Vec2 first{canvas.random.Int(0, grid.count), canvas.random.Int(0, grid.count)};
        const Vec2 from = first / float(grid.count), to = (first + windows) / float(grid.count);
        // Less of the sky reaches the foot of a wall.
        const Color low = color.Scaled(Lerp(0.88f, 1, bottom / top));
        const float x = length / 2;
        // Only the lower corners take the darker `low`. A wall from the ground starts at 0.88 of
        // its colour, one from 30 m to 60 m at 0.94.
        const MeshBuilder::Vertex a{{x, bottom, 0}, kForward, from, low}, c{{-x, top, 0}, kForward, to, color};
        MeshBuilder& mesh = canvas.Mass(color, facade);
        mesh.Triangle(a, {{x, top, 0}, kForward, {from.x, to.y}, color}, c);
        mesh.Triangle(a, c, {{-x, bottom, 0}, kForward, {to.x, from.y}, low});
    });
}

void Buildings::Shop(CityCanvas& canvas, int shop, float width) {
    // Fronts are numbered row by row: in a grid 4 wide, shop 6 would be column 2 of row 1.
    const Vec2 cell(shop % kShopGrid.x, shop / kShopGrid.x);
    const float x = width / 2;
    canvas.Mass(Colors::white, Finish::Shops)
        .Quad({x, 0, 0}, {x, kShopHeight, 0}, {-x, kShopHeight, 0}, {-x, 0, 0}, cell / Vec2(kShopGrid),
              (cell + 1.f) / Vec2(kShopGrid));
    if (shop % 3 == 0) Awning(canvas, width * 0.9f, CityMaterials::ShopColor(shop));
}

void Buildings::Shops(CityCanvas& canvas, const Outline& outline) {
    // Declared outside the lambda, so that the sequence carries on round the corners.
    int shop = canvas.random.Int(0, kShopGrid.x * kShopGrid.y);
    ForEachSide(canvas, outline, [&](float length) {
        const int count = std::max(RoundToInt(length / CityMaterials::kShopSize.x), 1);
        for (int i = 0; i < count; ++i) {
            // Four shops on a 20 m side stand at -7.5, -2.5, 2.5 and 7.5 m.
            const auto frame = canvas.At({length * ((i + 0.5f) / count - 0.5f), 0, 0});
            // A step of at least 1 keeps neighbours different, as long as it is smaller than the
            // atlas.
            shop = (shop + canvas.random.Int(1, 6)) % (kShopGrid.x * kShopGrid.y);
            Shop(canvas, shop, length / count);
        }
    });
}

void Buildings::FlatRoof(CityCanvas& canvas, Vec2 size, float height, Color trim) {
    // The cornice overhangs by 0.35 m on each side. The roof's surface ends up 0.8 m above
    // `height`, so whatever stands on it has to add that.
    const Outline cornice = Rectangle(size + 0.7f);
    canvas.Mass(trim).Extrude(cornice, height, height + 0.8f, MeshBuilder::Ends::Open);
    canvas.Mass(kRoofFelt).Floor(cornice, height + 0.8f);
    // Turned over, the same floor faces down and closes the overhang from below.
    const auto upsideDown = canvas.At({kUp * height, FromEuler(180, 0, 0)});
    canvas.Prop(trim).Floor(cornice, 0);
}

void Buildings::PitchedRoof(CityCanvas& canvas, Vec3 foot, Vec3 size, float hip, Color tiles, Color gable) {
    constexpr float kEaves = 0.55f;
    for (float yaw : {0.f, 180.f}) {
        const auto frame = canvas.At(foot, yaw);
        // Gable eaves carry the slope on past the wall: a roof 3 m high and 8 m deep drops 3 *
        // 0.55 / 4 = 0.41 m there. Hipped eaves stay level, so that the end slopes meet them.
        const float x = size.x / 2 + kEaves, z = size.z / 2 + kEaves,
                    drop = hip > 0 ? 0 : -size.y * kEaves / (size.z / 2);
        const float ridge = std::max(x - hip, 0.f);
        const Vec3 a(x, drop, z), b(ridge, size.y, 0), c(-ridge, size.y, 0), d(-x, drop, z);
        canvas.Mass(tiles).Quad(a, b, c, d);
        if (hip > 0) {
            // Each half adds the slope at its own +x end, and the turn by 180 degrees supplies the
            // other. The white triangle is likewise half of the flat underside.
            canvas.Mass(tiles).Triangle({x, 0, -z}, b, a);
            canvas.Detail(Palette::white).Triangle(a, d, {x, 0, -z});
        } else {
            canvas.Mass(gable).Triangle({size.x / 2, 0, -size.z / 2}, {size.x / 2, size.y, 0},
                                        {size.x / 2, 0, size.z / 2});
            canvas.Detail(Palette::white).Quad(d, c, b, a);
        }
    }
}

void Buildings::Billboard(CityCanvas& canvas, Vec3 foot, float legs) {
    constexpr std::array kSlogans{"NITRO", "RADIO 88", "FIZZ", "GRIP TYRES", "SURF", "OSTREL", "MOTEL"};
    const auto frame = canvas.At(foot);
    const Vec3 middle = kUp * (legs + 2);
    const Color color = CityMaterials::ShopColor(canvas.random.Int(0, 6));
    // The beam is what is seen; the post is what is hit.
    for (float x : {-3.f, 3.f}) {
        Beam(canvas.Prop(Palette::darkSteel), {x, 0, 0}, {x, legs, 0}, 0.35f);
        canvas.Post({x, 0, 0}, 0.25f);
    }
    canvas.Prop(Palette::white).Box(middle, {10.4f, 4.2f, 0.3f});
    // Board, panel and letters lie at 0.15, 0.2 and 0.28 m, in that order, so that none hides or
    // flickers through the next.
    Panel(canvas.Prop(color.Scaled(canvas.IsNight() ? 0.7f : 1.15f), Finish::Glow), middle + kForward * 0.2f,
          {10, 3.8f});
    Text(canvas.Prop(Palette::lampLight, Finish::Glow), canvas.Pick(kSlogans), middle + kForward * 0.28f, {8.6f, 1.9f});
}

void Buildings::Tower(CityCanvas& canvas, const Plot& plot, float height) {
    constexpr std::array kForms{&Shaft::Stepped, &Shaft::Chamfered, &Shaft::Round, &Shaft::Pointed, &Shaft::Split};
    constexpr std::array kFacades{Finish::CurtainWall, Finish::CurtainWall, Finish::RibbonWindows, Finish::Piers};
    const auto frame = canvas.At(plot.pose);
    const Outline outline = Rectangle(plot.size);
    const Finish facade = canvas.Pick(kFacades);
    const Color stone = Lerp(canvas.Pick(Palette::walls), Colors::white, 0.3f);
    const float podium = kShopHeight + 3.6f * canvas.random.Int(1, 4);
    // The solid ends at the podium; the shaft adds none of its own.
    canvas.Solid(outline, podium);
    Shops(canvas, outline);
    Walls(canvas, outline, kShopHeight, podium, facade == Finish::Piers ? facade : Finish::RibbonWindows, stone);
    FlatRoof(canvas, plot.size, podium, kStone);

    const Color neon = canvas.Pick(kNeon).Scaled(canvas.random.Chance(0.5f) ? 1 : 0.15f);
    // The shaft stands 1.5 m in from the podium's edges, on top of its cornice. `height` is the
    // level of its top, so it must clear the podium by enough for every stage.
    const Shaft shaft{canvas, facade, facade == Finish::CurtainWall ? canvas.Pick(kGlassTints) : stone, neon};
    (shaft.*canvas.Pick(kForms))(plot.size - 3.f, podium + 0.8f, height);
}

void Buildings::Terrace(CityCanvas& canvas, const Plot& plot, int storeys) {
    const auto frame = canvas.At(plot.pose);
    RandomSource& random = canvas.random;
    const Outline outline = Rectangle(plot.size);
    const Finish facade = random.Chance(0.75f)  ? Finish::Flats
                          : random.Chance(0.5f) ? Finish::Piers
                                                : Finish::RibbonWindows;
    const Color color = canvas.Pick(kTerraceColors);
    // A whole number of grid cells, so that no row of windows is stretched.
    const float top = kShopHeight + storeys * CityMaterials::GridOf(facade).size.y;
    canvas.Solid(outline, top);
    Shops(canvas, outline);
    Walls(canvas, outline, kShopHeight, top, facade, color);
    if (storeys > 2 && random.Chance(0.3f)) BladeSign(canvas, {0.5f - plot.size.x / 2, 12.5f, plot.size.y / 2});
    if (facade == Finish::Flats && random.Chance(0.4f))
        Balconies(canvas, plot.size, storeys, Lerp(color, kStone, 0.7f));
    // Returns early, because a pitched roof leaves no place for the cornice, billboard or roof
    // plant below.
    if (facade == Finish::Flats && storeys < 5 && random.Chance(0.55f))
        return PitchedRoof(canvas, kUp * top, OnGround(plot.size, 4.6f), 6,
                           random.Chance(0.6f) ? Palette::roofTile : Palette::slate, color);
    FlatRoof(canvas, plot.size, top, Lerp(color, kStone, 0.7f));
    if (storeys < 5 && random.Chance(0.25f))
        Billboard(canvas, {0, top + 0.8f, plot.size.y / 2 - 1.5f}, 1.2f);
    else
        RoofPlant(canvas, plot.size, top + 0.8f);
}
