/*
 * Builds a family house with its porch, garage and front garden, all measured from one frame on
 * the middle of the house. `House` draws the sizes first and works out the garage, gate and paths
 * from them, so a change to one dimension moves the rest. The helpers take positions in that
 * frame, with the road towards +z.
 */
#include "content/city/Buildings.h"
#include "content/city/Shapes.h"
#include "content/city/Trees.h"

using namespace Shapes;

namespace {

constexpr float kStorey = 2.9f, kFrontGarden = 5.5f, kGarageWidth = 4;
constexpr std::array kBoards{Color::Hex(0xfaf3e1), Color::Hex(0xf7dc9a), Color::Hex(0xb9d8e8), Color::Hex(0xf2bfa8),
                             Color::Hex(0xc5ddb9), Color::Hex(0xffffff), Color::Hex(0xe8a98c)};
constexpr std::array kTiles{Palette::roofTile, Palette::slate, Color::Hex(0xc46f45), Color::Hex(0x6e5247)};

/// In a frame on the middle of the house.
void Dwelling(CityCanvas& canvas, Vec2 size, Color boards, Color tiles) {
    RandomSource& random = canvas.random;
    const float eaves = kStorey * (random.Chance(0.65f) ? 2 : 1);
    canvas.Solid(Rectangle(size), eaves);
    Buildings::Walls(canvas, Rectangle(size), 0, eaves, Finish::Cottage, boards);
    // Rises 3.9 m from the eaves, and the highest roof is 3.4 m, so it clears the ridge by at
    // least 0.5 m. It comes before the frame is turned, so it keeps its place in the house.
    Block(canvas.Detail(Palette::brick), {size.x * 0.25f, eaves, -1.2f}, {0.8f, 3.9f, 0.8f});

    const bool gableToRoad = random.Chance(0.4f);
    // `PitchedRoof` runs its ridge along x. A quarter turn points a gable at the road, and the
    // roof's width and depth must then change places to fit the walls.
    const auto frame = canvas.At({}, gableToRoad ? 90 : 0);
    const Vec3 roof = OnGround(gableToRoad ? Vec2(size.y, size.x) : size, random.Range(2.6f, 3.4f));
    Buildings::PitchedRoof(canvas, kUp * eaves, roof, !gableToRoad && random.Chance(0.5f) ? 3.5f : 0, tiles,
                           boards.Scaled(0.9f));
}

/// It covers the middle window of the front.
void Porch(CityCanvas& canvas, float z, Color tiles) {
    Block(canvas.Detail(Palette::white), {0, 0, z + 0.3f}, {2.3f, 2.5f, 0.6f});
    Panel(canvas.Detail(CityMaterials::ShopColor(canvas.random.Int(0, 7))), {0, 1.1f, z + 0.63f}, {1.1f, 2.2f});
    canvas.Detail(tiles).Box({0, 2.58f, z + 0.6f}, {2.8f, 0.18f, 1.3f});
    Panel(canvas.Detail(Palette::litWindow, Finish::Glow), {0.85f, 2, z + 0.63f}, {0.2f, 0.3f});
    canvas.LightPool({0, 0, z + 1.5f}, 4, Palette::litWindow.Scaled(0.3f));
}

void Garage(CityCanvas& canvas, float x, float front, Color boards, Color tiles) {
    Block(canvas.Prop(boards.Scaled(0.88f)), {x, 0, front - 3}, {kGarageWidth, 2.7f, 6});
    canvas.Detail(tiles).Box({x, 2.8f, front - 3}, {kGarageWidth + 0.4f, 0.22f, 6.5f});
    Panel(canvas.Detail(Palette::white), {x, 1.1f, front + 0.03f}, {3, 2.2f});
    canvas.Solid(Rectangle({kGarageWidth, 6}, {x, front - 3}), 2.7f);
}

void Hedge(CityCanvas& canvas, float fromX, float toX, float z, Color color) {
    // The ends may come in either order, as they do when the garage is on the left, hence the
    // `abs`.
    const Vec3 foot((fromX + toX) / 2, 0, z), size(std::abs(toX - fromX), 0.95f, 0.7f);
    canvas.Detail(color).Sweep({{-0.38f, 0}, {-0.4f, 0.7f}, {-0.2f, size.y}, {0.2f, size.y}, {0.4f, 0.7f}, {0.38f, 0}},
                               {{fromX, 0, z}, {toX, 0, z}});
    Block(canvas.Obstacle(), foot, size);
}

}  // namespace

void Buildings::House(CityCanvas& canvas, const Plot& plot) {
    RandomSource& random = canvas.random;
    const Vec2 size(random.Range(9, 10.8f), random.Range(8, 9.5f));
    const float side = random.Chance(0.5f) ? 1 : -1, garage = side * (size.x + kGarageWidth) / 2;
    const float front = size.y / 2, gate = front + kFrontGarden;
    // Shifts the house by half a garage, so that the two together are centred, and puts the gate
    // on the plot's front edge.
    const auto frame = canvas.At(plot.At(-side * kGarageWidth / 2, plot.size.y / 2 - gate));
    const Color boards = canvas.Pick(kBoards), tiles = canvas.Pick(kTiles);
    Dwelling(canvas, size, boards, tiles);
    Porch(canvas, front, tiles);
    Garage(canvas, garage, front - 1, boards, tiles);

    // Both strips run from 1 m behind the house front, where the garage door is, to 1.4 m past the
    // gate.
    const float path = front + (kFrontGarden + 0.4f) / 2;
    Patch(canvas.Paint(Palette::pavement, Finish::PavingOver), {garage, 0.01f, path}, {3.2f, kFrontGarden + 2.4f});
    Patch(canvas.Paint(Palette::sand, Finish::PavingOver), {0, 0.01f, path}, {1.3f, kFrontGarden + 2.4f});
    if (random.Chance(0.7f)) {
        const Color color = Lerp(Color::Hex(0x4c8544), Color::Hex(0x74a34a), random.Value());
        // The hedges leave gaps for the path and the drive. The second ends at the plot's side,
        // allowing for the shift of the frame.
        Hedge(canvas, side, garage - side * 2, gate - 0.4f, color);
        Hedge(canvas, -side, -side * (plot.size.x - kGarageWidth) / 2, gate - 0.4f, color);
    }
    if (random.Chance(0.5f)) Trees::Any(canvas, {side * (size.x / 2 + 3), 0, -size.y / 2 - 3});
    Trees::Bush(canvas, {-side * 3.4f, 0, front + 1.2f}, random.Range(0.8f, 1.3f),
                random.Chance(0.4f) ? Color::Hex(0xd9749a) : canvas.Pick(Palette::leaves));
}
