/*
 * Fills industrial plots with warehouses, tanks, containers and piles of goods. Each builder opens
 * a frame on its plot, derives counts or radii from the plot's size, and covers the result with
 * simple solids that ignore the random variation in what is drawn. `Warehouse` also calls
 * `Stockpile` for the goods between its doors.
 */
#include "content/city/Buildings.h"
#include "content/city/Shapes.h"

using namespace Shapes;

namespace {

constexpr std::array kSheeting{Color::Hex(0x8fb0c9), Color::Hex(0xe0dccf), Color::Hex(0xc98a66),
                               Color::Hex(0x94b59c), Color::Hex(0xb5bac2), Color::Hex(0xe0bd6e)};
constexpr std::array kFreight{Color::Hex(0xc4492f), Color::Hex(0x2c68ad), Color::Hex(0xe39a2d), Color::Hex(0x37866a),
                              Color::Hex(0xd9d9d2)};

void SawtoothRoof(CityCanvas& canvas, Vec2 size, float eaves, Color color) {
    // Teeth are about 9 m wide and stretched to fit: a 30 m roof gets 3 of 10 m. Each climbs 3 m
    // towards +x and ends in an upright window.
    const int teeth = RoundToInt(size.x / 9);
    const float pitch = size.x / teeth, z = size.y / 2, top = eaves + 3;
    for (int i = 0; i < teeth; ++i) {
        const float low = i * pitch - size.x / 2, high = low + pitch;
        canvas.Mass(Palette::slate).Quad({low, eaves, -z}, {low, eaves, z}, {high, top, z}, {high, top, -z});
        canvas.Mass(Palette::window).Quad({high, eaves, -z}, {high, top, -z}, {high, top, z}, {high, eaves, z});
        canvas.Mass(color).Triangle({low, eaves, z}, {high, eaves, z}, {high, top, z});
        // Its corners run the other way from those at +z, so that it faces outwards too.
        canvas.Mass(color).Triangle({low, eaves, -z}, {high, top, -z}, {high, eaves, -z});
    }
}

void LoadingDoors(CityCanvas& canvas, Vec2 size) {
    constexpr std::array kFirms{"CARGO", "STEELWORKS", "DEPOT 7", "TIMBER", "COLD STORE", "FREIGHT", "PARTS"};
    const Color color = canvas.Pick(kFreight);
    const float z = size.y / 2;
    for (float x : {-size.x / 4, size.x / 4}) {
        Block(canvas.Detail(Palette::darkSteel), {x, 0, z}, {5.6f, 4.8f, 0.4f});
        Panel(canvas.Detail(color), {x, 2.2f, z + 0.24f}, {4.8f, 4.4f});
        canvas.Detail(Palette::lampLight, Finish::Glow).Box({x, 5, z + 0.3f}, {0.9f, 0.2f, 0.5f});
        canvas.LightPool({x, 0, z + 3}, 8, Color::Hex(0x3d4a55));
        // Lines on both sides of the bay, from just in front of the door frame to 5.6 m out.
        for (float side : {-2.6f, 2.6f})
            Patch(canvas.Paint(Palette::markingYellow), {x + side, 0.01f, z + 2.9f}, {0.22f, 5.4f});
    }
    // The board's top is at 8.1 m, which fits under the lowest eaves of 8.4 m.
    canvas.Prop(Color::Hex(0x2b3a52)).Box({0, 7, z}, {11, 2.2f, 0.4f});
    Text(canvas.Detail(Palette::white, Finish::Glow), canvas.Pick(kFirms), {0, 7, z + 0.25f}, {9.6f, 1.2f});
}

}  // namespace

void Buildings::Warehouse(CityCanvas& canvas, const Plot& plot) {
    constexpr float kYard = 5;
    // Moving back by half the yard and shortening by all of it keeps the rear wall on the plot's
    // edge and frees 5 m in front.
    const auto frame = canvas.At(plot.At(0, -kYard / 2));
    const Vec2 size = plot.size - Vec2(0, kYard);
    const float eaves = canvas.random.Range(8.4f, 11.5f);
    const Color color = canvas.Pick(kSheeting);
    canvas.Solid(Rectangle(size), eaves);
    Walls(canvas, Rectangle(size), 0, eaves, Finish::Cladding, color);
    LoadingDoors(canvas, size);
    // The doors are half the width apart; taking off 7 m keeps the goods clear of the yellow
    // lines. It has to come before the early return below.
    Stockpile(canvas, {{{0, 0, size.y / 2 + 1.2f}, {}}, {size.x / 2 - 7, 2}});
    if (canvas.random.Chance(0.45f)) return SawtoothRoof(canvas, size, eaves, color.Scaled(0.85f));
    // The ridge should run from front to back, so the frame is turned and width and depth change
    // places.
    const auto turned = canvas.At({}, 90);
    PitchedRoof(canvas, kUp * eaves, {size.y, 4, size.x}, 0, Palette::steel, color.Scaled(0.85f));
}

void Buildings::Stockpile(CityCanvas& canvas, const Plot& plot) {
    constexpr float kPitch = 1.7f;
    const auto frame = canvas.At(plot.pose);
    // Only whole places count, and the row is centred: 7 m gives 4, at -2.55, -0.85, 0.85 and 2.55
    // m.
    const int count = static_cast<int>(plot.size.x / kPitch);
    const Color paint = canvas.Pick(kFreight);
    // One box for the row, one crate high, however high the crates are stacked.
    canvas.Solid(Rectangle({count * kPitch, 1.4f}), 1.3f);
    for (int i = 0; i < count; ++i) {
        const Vec3 foot((i - (count - 1) / 2.f) * kPitch, 0, 0);
        if (canvas.random.Chance(0.4f)) {
            Turned(canvas.Detail(paint), foot, {{0.6f, 0}, {0.6f, 1.4f}, {0, 1.4f}}, 7);
            continue;
        }
        // Counts down to 0 inclusive, so there is at least one crate.
        for (int level = canvas.random.Int(0, 2); level >= 0; --level) {
            const auto crate = canvas.At(foot + kUp * (1.3f * level), canvas.random.Range(-10, 10));
            Block(canvas.Detail(Palette::wood.Scaled(canvas.random.Range(1, 1.3f))), {}, {1.4f, 1.3f, 1.4f});
        }
    }
}

void Buildings::Tanks(CityCanvas& canvas, const Plot& plot) {
    // Each tank has half of the plot and keeps 0.8 m from its edges: 40 by 16 m gives min(10, 8) -
    // 0.8 = 7.2 m.
    const float radius = std::min(plot.size.x / 4, plot.size.y / 2) - 0.8f, height = canvas.random.Range(9, 16);
    const Color stripe = canvas.Pick(kFreight);
    for (float side : {-1.f, 1.f}) {
        const auto frame = canvas.At(plot.At(side * plot.size.x / 4, 0));
        Turned(canvas.Mass(Palette::white), {}, {{radius, 0}, {radius, height}, {0, height + radius * 0.3f}}, 12);
        Turned(canvas.Prop(stripe), {}, {{radius + 0.08f, height - 3}, {radius + 0.08f, height - 1.5f}}, 12);
        canvas.Solid(MeshBuilder::Circle(radius, 12), height);
    }
}

void Buildings::Containers(CityCanvas& canvas, const Plot& plot) {
    constexpr Vec3 kSize{12, 2.6f, 2.5f};
    const auto frame = canvas.At(plot.pose);
    const int rows = static_cast<int>(plot.size.y / 2.7f);
    // Two containers high whatever each stack turns out to be, and without the small random shifts
    // along x.
    canvas.Solid(Rectangle({kSize.x, rows * 2.7f}), 2 * kSize.y);
    for (int row = 0; row < rows; ++row) {
        for (int level = canvas.random.Int(0, 3); level >= 0; --level) {
            const Vec3 foot(canvas.random.Range(-0.25f, 0.25f), level * kSize.y, (row - (rows - 1) / 2.f) * 2.7f);
            const Color color = canvas.Pick(kFreight);
            Block(canvas.Prop(color), foot, kSize);
            // The ribs are 0.12 m deeper than the container, so they stand out 0.06 m on each long
            // side.
            for (float x : {-4.f, 0.f, 4.f})
                canvas.Detail(color.Scaled(0.8f))
                    .Extrude(Rectangle({0.3f, kSize.z + 0.12f}, {foot.x + x, foot.z}), foot.y, foot.y + kSize.y,
                             MeshBuilder::Ends::Open);
        }
    }
}
