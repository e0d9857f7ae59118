/*
 * Lays out the airfield in one CityCanvas and turns it into scene objects in a single Build at the
 * end. The helpers draw in world coordinates or inside a frame from At, which lasts as long as the
 * variable that holds it. What is seen and what a car can touch are added separately: Ground,
 * Paint, Mass, Prop and Detail draw, while Floor, Solid, Obstacle and Post give the physical side.
 * Several helpers draw from the canvas's one random source, so adding or reordering draws changes
 * the scenery that comes later.
 */
#include "content/city/Shapes.h"
#include "content/city/Trees.h"
#include "content/proving/ProvingGround.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"

using namespace ProvingGround;

namespace {

using Footing = CityCanvas::Footing;

constexpr float kNearEnd = -150, kFarEnd = 3600;  // z of the runway
constexpr float kRunwayHalfWidth = 24, kTrackHalfWidth = 7.5f;
constexpr float kFenceX = 230, kFenceGap = 50;  // to the sides, and beyond the ends
constexpr float kTreeLine = 130;                // nothing solid stands nearer to the straight
// Just below the paving at 0, so that the two surfaces do not fight where they overlap.
constexpr float kGrassLevel = -0.02f;
constexpr float kTile = 50;

const Color kRunOff = Palette::asphalt.Scaled(1.45f);

/// Calls `draw` with the middle and size of each tile: long triangles are culled badly and met inexactly.
void Tiles(Vec2 min, Vec2 max, float height, float tile, const std::function<void(Vec3, Vec2)>& draw) {
    // Rounds the count up and shrinks the tiles to fit exactly. The track, 15 by 3750 with tiles
    // of 50, becomes 1 by 75 tiles of 15 by 50. `max` must exceed `min` on both axes, or a count
    // of zero would be divided by. The y of these Vec2 is the world's z.
    const Vec2 count = glm::ceil((max - min) / tile), size = (max - min) / count;
    for (int x = 0; x < count.x; ++x)
        for (int z = 0; z < count.y; ++z) draw(OnGround(min + size * (Vec2(x, z) + 0.5f), height), size);
}

// Each tile is added twice, once to be seen and once as paved floor. Mark adds paint only, so it
// must lie on something already paved.
void Pave(CityCanvas& canvas, Vec2 min, Vec2 max, Color color) {
    Tiles(min, max, 0, kTile, [&](Vec3 middle, Vec2 size) {
        Shapes::Patch(canvas.Ground(color, Finish::AsphaltOver), middle, size);
        Shapes::Patch(canvas.Floor(Footing::Paved), middle, size);
    });
}

void Mark(CityCanvas& canvas, Vec2 min, Vec2 max, Color color) {
    Tiles(min, max, 0, kTile,
          [&](Vec3 middle, Vec2 size) { Shapes::Patch(canvas.Ground(color, Finish::Marking), middle, size); });
}

void Meadow(CityCanvas& canvas) {
    // The visible grass goes far beyond the fence in coarse tiles, whereas the floor below ends at
    // the fence. Whatever gets past it has nothing to stand on.
    Tiles({-1500, kNearEnd - 1300}, {1500, kFarEnd + 1300}, kGrassLevel, 200,
          [&](Vec3 middle, Vec2 size) { Shapes::Patch(canvas.Ground(Palette::grass, Finish::Grass), middle, size); });
    Tiles({-kFenceX, kNearEnd - kFenceGap}, {kFenceX, kFarEnd + kFenceGap}, kGrassLevel, kTile,
          [&](Vec3 middle, Vec2 size) { Shapes::Patch(canvas.Floor(Footing::Grassy), middle, size); });
    // Mown in stripes, which show the speed.
    for (float z = 50; z < kFarEnd; z += 40)
        for (float side : {-1.f, 1.f})
            Shapes::Patch(canvas.Ground(Palette::grass.Scaled(1.07f), Finish::GrassOver),
                          {side * (kRunwayHalfWidth + 35), kGrassLevel, z}, {70, 20});
}

void Runway(CityCanvas& canvas) {
    Pave(canvas, {-kTrackHalfWidth, kNearEnd}, {kTrackHalfWidth, kFarEnd}, Palette::asphalt);
    Pave(canvas, {-kRunwayHalfWidth, kNearEnd}, {-kTrackHalfWidth, kFarEnd}, kRunOff);
    Pave(canvas, {kTrackHalfWidth, kNearEnd}, {kRunwayHalfWidth, kFarEnd}, kRunOff);
    for (float side : {-1.f, 1.f}) {
        // `x` is the distance from the centre line, which `side` mirrors to the left or right.
        const auto line = [&](float x, float width, Color color) {
            Mark(canvas, {side * x - width / 2, kNearEnd}, {side * x + width / 2, kFarEnd}, color);
        };
        line(kTrackHalfWidth - 0.3f, 0.2f, Palette::markingWhite);
        line(kTrackHalfWidth + 2.6f, 2, Palette::blue.Scaled(0.85f));
        line(kRunwayHalfWidth - 0.5f, 0.3f, Palette::markingYellow);
        // Each 10 m hold a 4 m dash with a 6 m gap, and a kerb of 5 m red and then 5 m white. The
        // kerb covers 7.5 to 8.5 from the centre, directly outside the track.
        for (float z = kNearEnd; z < kFarEnd; z += 10) {
            Shapes::Patch(canvas.Paint(Palette::markingWhite), {side * 2.4f, 0, z + 2}, {0.15f, 4});
            Shapes::Patch(canvas.Paint(Palette::red), {side * (kTrackHalfWidth + 0.5f), 0, z + 2.5f}, {1, 5});
            Shapes::Patch(canvas.Paint(Palette::markingWhite), {side * (kTrackHalfWidth + 0.5f), 0, z + 7.5f}, {1, 5});
        }
    }
}

/// In a frame that faces the oncoming driver.
void Sign(CityCanvas& canvas, const std::string& text, Vec3 middle, Vec2 size, Color color) {
    canvas.Prop(color).Box(middle, {size, 0.2f});
    // The board's face is at 0.1, so the text floats 4 cm in front of it.
    Shapes::Text(canvas.Prop(Palette::white), text, middle + kForward * 0.14f, size * Vec2(0.8f, 0.58f));
}

/// Boards and marker posts give way to a car: none of them is solid.
void DistanceBoards(CityCanvas& canvas) {
    // Stops at 2900, as the finish at 3000 has a gantry of its own. Every fifth board is orange.
    for (int metres = 100; metres < kStraightLength; metres += 100) {
        const Color color = metres % 500 == 0 ? Palette::orange : Palette::blue;
        for (float side : {-1.f, 1.f}) {
            const auto frame = canvas.At({side * (kRunwayHalfWidth + 4), 0, metres}, 180);
            Sign(canvas, std::to_string(metres), {0, 2.7f, 0}, {6, 3}, color);
            for (float x : {-2.f, 2.f}) Shapes::Block(canvas.Prop(Palette::steel), {x, 0, -0.2f}, {0.15f, 3, 0.15f});
        }
        // Tips the text onto its back, so that the number lies on the road and reads the right way
        // up for a driver heading along +z.
        const auto frame = canvas.At({{0, 0, metres}, FromEuler(-90, 180, 0)});
        Shapes::Text(canvas.Paint(Palette::markingWhite), std::to_string(metres), {}, {4, 3});
    }
    for (float z = 25; z < kFarEnd; z += 25)
        for (float side : {-1.f, 1.f}) {
            const Vec3 foot(side * (kRunwayHalfWidth + 0.6f), 0, z);
            Shapes::Block(canvas.Detail(Palette::white), foot, {0.18f, 0.8f, 0.18f});
            Shapes::Block(canvas.Detail(Palette::orange), foot + kUp * 0.8f, {0.18f, 0.3f, 0.18f});
        }
}

void Gantry(CityCanvas& canvas, float z, const std::string& text) {
    const auto frame = canvas.At({0, 0, z}, 180);
    constexpr float kReach = kRunwayHalfWidth + 2, kLow = 7, kHigh = 8.6f;
    for (float side : {-1.f, 1.f}) {
        Shapes::Block(canvas.Mass(Palette::red), {side * kReach, 0, 0}, {1.2f, kHigh + 0.4f, 1.2f});
        canvas.Post({side * kReach, 0, 0}, 0.8f);
    }
    for (float y : {kLow, kHigh}) Shapes::Beam(canvas.Mass(Palette::white), {-kReach, y, 0}, {kReach, y, 0}, 0.25f);
    // Each step draws two beams that lean together, from x and x + 4 at the bottom to x + 2 at the
    // top. The span of 52 holds exactly 13 such pairs; a reach that is no multiple of 2 would let
    // the last one stick out.
    for (float x = -kReach; x < kReach; x += 4)
        for (float end : {0.f, 4.f})
            Shapes::Beam(canvas.Mass(Palette::white), {x + end, kLow, 0}, {x + 2, kHigh, 0}, 0.14f);
    Sign(canvas, text, {0, (kLow + kHigh) / 2, 0.3f}, {15, 2.6f}, Palette::darkSteel);
}

void Chequers(CityCanvas& canvas, float z) {
    constexpr int kAcross = 24;
    constexpr float kSize = 0.58f;
    // Odd rows start one column later, which makes the pattern. 24 columns of 0.58 are 13.92 wide
    // and so fit the 15 m track; `z` is the middle of the first row.
    for (int row = 0; row < 3; ++row)
        for (int column = row % 2; column < kAcross; column += 2)
            Shapes::Patch(canvas.Paint(Palette::markingWhite),
                          {(column - kAcross / 2 + 0.5f) * kSize, 0, z + row * kSize}, Vec2(kSize));
}

void SkidPad(CityCanvas& canvas) {
    const auto frame = canvas.At(kSkidPadCenter);
    const MeshBuilder::Outline disc = MeshBuilder::Circle(kSkidPadRadius, 64);
    canvas.Ground(Palette::asphalt, Finish::AsphaltOver).Floor(disc, 0);
    canvas.Floor(Footing::Paved).Floor(disc, 0);
    // A profile of two points at the same height turns into a flat ring, 0.4 wide.
    for (float radius : {15.f, 30.f, 50.f, kSkidPadRadius - 1.5f})
        canvas.Ground(radius == 50 ? Palette::markingYellow : Palette::markingWhite, Finish::Marking)
            .Lathe({{radius + 0.2f, 0}, {radius - 0.2f, 0}}, 64);
    canvas.Ground(Palette::red, Finish::Marking).Floor(MeshBuilder::Circle(2.5f, 24), 0);
    // The link to the runway starts 2 m inside the pad, because the disc curves away: 15 m off its
    // axis the edge is at about 83.7 and not 85. It ends at 125 - 24 = 101, the runway's edge.
    Pave(canvas, {kSkidPadRadius - 2, -15}, {-kSkidPadCenter.x - kRunwayHalfWidth, 15}, Palette::asphalt);
}

void Slope(CityCanvas& canvas) {
    const auto frame = canvas.At(kSlopeFoot, 180);
    constexpr float kHalfWidth = 5, kTop = 15, kHeight = kSlopeLength * kSlopeGrade;
    // The side view of the ramp: 30 m up to a height of 6, 15 m level and 30 m down. The frame is
    // turned by 180, so it runs along -z from the foot. The same points serve the surface, the
    // lines and the side walls.
    const MeshBuilder::Points path{
        {0, 0, 0}, {0, kHeight, kSlopeLength}, {0, kHeight, kSlopeLength + kTop}, {0, 0, 2 * kSlopeLength + kTop}};
    const auto band = [&](MeshBuilder& mesh, float left, float right) {
        for (size_t i = 1; i < path.size(); ++i)
            mesh.Quad(path[i - 1] + kRight * left, path[i] + kRight * left, path[i] + kRight * right,
                      path[i - 1] + kRight * right);
    };
    band(canvas.Mass(Palette::asphalt, Finish::Asphalt), -kHalfWidth, kHalfWidth);
    band(canvas.Floor(Footing::Paved), -kHalfWidth, kHalfWidth);
    for (float side : {-1.f, 1.f}) {
        band(canvas.Paint(Palette::markingYellow), side * 4.6f - 0.15f, side * 4.6f + 0.15f);
        MeshBuilder::Points wall = path;
        for (Vec3& corner : wall) corner.x = side * kHalfWidth;
        // Mirroring the outline to the other side would leave its face pointing inwards; reversing
        // the order of the corners turns it out again.
        if (side < 0) std::ranges::reverse(wall);
        canvas.Mass(Palette::concrete).Polygon(wall);
        canvas.Obstacle().Polygon(wall);
    }
}

void Yard(CityCanvas& canvas) {
    const Vec2 min(kYard.min.x, kYard.min.z), max(kYard.max.x, kYard.max.z);
    // Paves the strip between the runway and the yard, so that cars reach it without crossing
    // grass.
    Pave(canvas, {kRunwayHalfWidth, min.y}, {min.x, max.y}, kRunOff);
    Pave(canvas, min, max, Palette::asphalt.Scaled(1.2f));
    for (float x : {min.x, max.x - 0.3f}) Mark(canvas, {x, min.y}, {x + 0.3f, max.y}, Palette::markingYellow);
}

void Hangar(CityCanvas& canvas, Vec3 place, float yaw, Color color) {
    const auto frame = canvas.At(place, yaw);
    constexpr float kHalfWidth = 13, kHalfLength = 16;
    MeshBuilder::Outline arch;
    // Eleven points from x = 13 over the top at 10 to x = -13, a half ellipse. The ribs reuse it,
    // 3 percent larger, and so stand out from the skin.
    for (int i = 0; i <= 10; ++i) arch.push_back({kHalfWidth * std::cos(i * kPi / 10), 10 * std::sin(i * kPi / 10)});
    canvas.Mass(color).Sweep(arch, {{0, 0, -kHalfLength}, {0, 0, kHalfLength}});
    for (float z : {-kHalfLength, 0.f, kHalfLength}) {
        MeshBuilder::Outline rib = arch;
        for (Vec2& point : rib) point *= 1.03f;
        canvas.Mass(Palette::white).Sweep(rib, {{0, 0, z - 0.3f}, {0, 0, z + 0.3f}});
    }
    // The doors are 6 cm in front of the end rib, whose face is at 0.3 past the hangar's end.
    for (float x : {-3.6f, 3.6f}) Shapes::Panel(canvas.Mass(Palette::slate), {x, 3, kHalfLength + 0.36f}, {7, 6});
    canvas.Solid(Shapes::Rectangle({2 * kHalfWidth, 2 * kHalfLength}), 8);
}

void ControlTower(CityCanvas& canvas, Vec3 place) {
    const auto frame = canvas.At(place);
    for (int storey = 0; storey < 4; ++storey)
        Shapes::Block(canvas.Mass(storey % 2 ? Palette::red : Palette::white), kUp * (3.f * storey), {5, 3, 5});
    canvas.Mass(Palette::white).Cone(kUp * 12.f, kUp * 13.5f, 3.2f, 5, 8);
    canvas.Mass(Palette::window).Cone(kUp * 13.5f, kUp * 16.f, 4.6f, 5.2f, 8);
    canvas.Mass(Palette::white).Cone(kUp * 16.f, kUp * 17.f, 5.7f, 3, 8);
    Shapes::Beam(canvas.Mass(Palette::steel), kUp * 17.f, kUp * 22.f, 0.15f);
    // Solid up to the shaft's top at 12; the wider cab above is just drawn.
    canvas.Solid(Shapes::Rectangle({5, 5}), 12);
}

void Grandstand(CityCanvas& canvas, Vec3 place, float yaw) {
    const auto frame = canvas.At(place, yaw);
    constexpr float kLength = 40;
    for (int row = 0; row < 7; ++row) {
        // Rows climb backwards: row 0 is at z = 3 and 1 high, row 6 at z = -3 and 5.2 high.
        // Together they are 7 deep, as is the solid block below.
        const Vec3 foot(0, 0, 3 - row);
        Shapes::Block(canvas.Mass(Palette::concrete), foot, {kLength, 1 + 0.7f * row, 1});
        for (float x = 1 - kLength / 2; x < kLength / 2; x += 2)
            Shapes::Block(canvas.Detail(canvas.random.Chance(0.75f) ? Palette::blue : Palette::white),
                          foot + Vec3(x, 1 + 0.7f * row, -0.2f), {1.7f, 0.4f, 0.4f});
    }
    for (float x = -kLength / 2; x <= kLength / 2; x += 10)
        Shapes::Beam(canvas.Mass(Palette::steel), {x, 0, -3.6f}, {x, 8.4f, -3.6f}, 0.35f);
    canvas.Solid(Shapes::Rectangle({kLength, 7}), 3);
    const auto roof = canvas.At({{0, 9, 0}, FromEuler(-9, 0, 0)});
    canvas.Mass(Palette::red).Box({}, {kLength + 2, 0.3f, 9});
}

void Fence(CityCanvas& canvas) {
    // The fence runs from z = -200 to 3650, 50 beyond each end of the runway.
    const float length = kFarEnd - kNearEnd + 2 * kFenceGap, middle = (kNearEnd + kFarEnd) / 2;
    const auto wall = [&](Vec2 center, Vec2 size) {
        Tiles(center - size / 2.f, center + size / 2.f, 0, kTile, [&](Vec3 foot, Vec2 piece) {
            Shapes::Block(canvas.Mass(Palette::white), foot, {piece.x, 1.3f, piece.y});
            Shapes::Block(canvas.Mass(Palette::red), foot + kUp * 1.3f, {piece.x, 0.3f, piece.y});
        });
        // The fence looks 1.6 high but is solid up to 12, so that a car thrown into the air still
        // stays on the field.
        canvas.Solid(Shapes::Rectangle(size, center), 12);
    };
    for (float side : {-1.f, 1.f}) {
        wall({side * kFenceX, middle}, {2, length});
        wall({0, middle + side * length / 2}, {2 * kFenceX, 2});
    }
}

void Woods(CityCanvas& canvas) {
    RandomSource& random = canvas.random;
    for (float z = kNearEnd - 150; z < kFarEnd + 150; z += 8)
        for (float side : {-1.f, 1.f}) {
            Trees::Distant(canvas, {side * random.Range(kFenceX + 8, kFenceX + 70), 0, z}, random.Range(14, 26));
            // Leaves the start area open, where the stand, tower and hangars are. Noise changes
            // slowly along z, so trees come in groups with clearings between them, and the second
            // argument gives each side a pattern of its own. Skipping here skips the bush as well.
            if (z < 70 || z > kFarEnd || Noise(z / 130, side * 7.3f) < 0.42f) continue;
            const Vec3 foot(side * random.Range(kTreeLine, kTreeLine + 45), 0, z);
            (random.Chance(0.6f) ? Trees::Broadleaf : Trees::Conifer)(canvas, foot, random.Range(11, 19));
            if (random.Chance(0.3f))
                Trees::Bush(canvas, {side * random.Range(95, kTreeLine), 0, z}, random.Range(1.2f, 2.4f),
                            canvas.Pick(Palette::leaves));
        }
    // Closes the view past both ends. The random 30 m cannot bring a tree inside the fence, since
    // the rows stand 40 m beyond it.
    for (float x = -kFenceX; x < kFenceX; x += 7)
        for (float z : {kNearEnd - kFenceGap - 40, kFarEnd + kFenceGap + 40})
            Trees::Distant(canvas, {x, 0, z + random.Range(-30, 30)}, random.Range(14, 26));
}

void Hills(CityCanvas& canvas) {
    RandomSource& random = canvas.random;
    const auto hill = [&](Vec3 foot) {
        // The widest hill has a radius of 260 and its middle is at least 570 to the side, so its
        // foot stays 310 from the straight, outside the fence. The profile starts at -1 to sink
        // the rim into the grass.
        const float radius = random.Range(170, 260), height = random.Range(45, 120);
        Shapes::Turned(canvas.Ground(Lerp(Palette::grass, Palette::leaves[2], random.Value()), Finish::Plain), foot,
                       {{radius, -1}, {radius * 0.7f, height * 0.35f}, {radius * 0.3f, height * 0.88f}, {0, height}},
                       11);
    };
    for (float z = kNearEnd - 500; z < kFarEnd + 600; z += 210)
        for (float side : {-1.f, 1.f}) hill({side * random.Range(570, 760), 0, z});
    for (float x = -400; x <= 400; x += 200)
        for (float z : {kNearEnd - 520, kFarEnd + 520}) hill({x, 0, z});
}

void AddSky(SceneObject& root) {
    Light& sun = root.AddChild("Sun", {}, FromEuler(44, 48, 0)).Add<Light>();
    sun.kind = Light::Kind::Sun;
    sun.color = Color::Hex(0xfff2dc);
    Environment::Look& look = root.Add<Environment>().look;
    look.fogStart = 200;
    // The meadow ends 1500 to each side of the runway's middle, which is where the fog closes.
    look.fogEnd = 1500;
}

}  // namespace

SceneObject& ProvingGround::BuildScenery() {
    CityCanvas canvas(TimeOfDay::Day);
    Meadow(canvas);
    Runway(canvas);
    DistanceBoards(canvas);
    Chequers(canvas, 4);
    Gantry(canvas, 28, "PROVING GROUND");
    Chequers(canvas, kStraightLength);
    Gantry(canvas, kStraightLength, "FINISH");
    SkidPad(canvas);
    Slope(canvas);
    Yard(canvas);
    ControlTower(canvas, {42, 0, 60});
    Grandstand(canvas, {-36, 0, 52}, 90);
    // Hangars stand at x = 80, 118 and 156, turned so that their doors face the yard. Their middle
    // is 17 beyond its edge and they are 16 long to the front, which leaves 1 m. The colours are
    // entries 3 to 5 of the palette's walls, so it needs at least six.
    for (int i = 0; i < 3; ++i) Hangar(canvas, {80.f + 38 * i, 0, kYard.max.z + 17}, 180, Palette::walls[3 + i]);
    Fence(canvas);
    Woods(canvas);
    Hills(canvas);

    SceneObject& root = SceneObject::Create("ProvingGround");
    canvas.Build(root);
    AddSky(root);
    return root;
}
