/*
 * Builds trees, bushes and flower beds from a few primitives: uneven balls for leafy crowns, open
 * cones for needles and trunks. Clump and Tier note the triangle count, add their faces and then
 * shade just those, so meshes shared through the canvas keep their earlier faces unchanged. Sizes,
 * colours and turns come from the canvas's random source, so adding or removing a draw changes the
 * plants that follow.
 */
#include "content/city/Trees.h"

#include "content/city/Shapes.h"

namespace {

constexpr MeshBuilder::Ends kOpen = MeshBuilder::Ends::Open;
constexpr std::array kBlossoms{Color::Hex(0xe9a3b8), Color::Hex(0xdf9a3c)};

/// Darkens the faces from `first` on towards their bottom, and rounds off their facets a little.
void ShadeAsFoliage(MeshBuilder& mesh, size_t first, Vec3 middle, float halfHeight) {
    // The vertices are already in world space, so the middle has to be brought there too before
    // they can be compared.
    const Vec3 world(mesh.transform * Vec4(middle, 1));
    mesh.EditVertices(
        [&](MeshBuilder::Vertex& vertex) {
            const Vec3 out = vertex.position - world;
            vertex.color = vertex.color.Scaled(Lerp(0.78f, 1.12f, InverseLerp(-halfHeight, halfHeight, out.y)));
            // Bends the normals outwards and up, which makes the flat faces catch light more like
            // one round mass.
            vertex.normal = Normalized(vertex.normal + Normalized(out) * 0.5f + kUp * 0.3f);
        },
        first);
}

/// An uneven ball of twenty faces.
void Clump(MeshBuilder& mesh, RandomSource& random, Vec3 middle, float radius) {
    const Quat turn = FromEuler(random.Range(-25, 25), random.Range(0, 360), 0);
    std::array<Vec3, 10> belt;
    // Ten points, 36 degrees apart and alternately high and low, form with the two poles a rough
    // icosahedron. Each is moved in or out by up to 10%.
    for (int i = 0; i < 10; ++i)
        belt[i] =
            middle + turn * Yaw(36.f * i) * Vec3(0, i % 2 ? -0.42f : 0.42f, 0.92f) * radius * random.Range(0.9f, 1.1f);
    const Vec3 pole = turn * kUp * radius * 0.92f;
    const size_t first = mesh.TriangleCount();
    for (int i = 0; i < 10; i += 2) {
        // Each of the five passes adds four faces. The remainder closes the belt: at i = 8 the
        // next points are 0 and 1.
        const Vec3 high = belt[i], low = belt[i + 1], nextHigh = belt[(i + 2) % 10], nextLow = belt[(i + 3) % 10];
        mesh.Triangle(middle + pole, high, nextHigh);
        mesh.Triangle(high, low, nextHigh);
        mesh.Triangle(nextHigh, low, nextLow);
        mesh.Triangle(middle - pole, nextLow, low);
    }
    ShadeAsFoliage(mesh, first, middle, radius);
}

void Tier(MeshBuilder& mesh, Vec3 foot, float radius, float height, int sides) {
    const size_t first = mesh.TriangleCount();
    mesh.Cone(foot, foot + kUp * height, radius, 0, sides, kOpen);
    ShadeAsFoliage(mesh, first, foot + kUp * (height / 2), height / 2);
}

void Trunk(CityCanvas& canvas, Vec3 foot, float height, float radius) {
    // Starts 0.3 below the foot, so that no gap opens on sloping ground.
    canvas.Prop(Palette::bark).Cone(foot - kUp * 0.3f, foot + kUp * height, radius * 1.2f, radius * 0.6f, 4, kOpen);
    canvas.Post(foot, radius);
}

Color Needles(CityCanvas& canvas) { return Lerp(Color::Hex(0x35704c), Color::Hex(0x4f8a4a), canvas.random.Value()); }

}  // namespace

void Trees::Broadleaf(CityCanvas& canvas, Vec3 foot, float height) {
    RandomSource& random = canvas.random;
    const Color leaves = random.Chance(0.1f) ? canvas.Pick(kBlossoms) : canvas.Pick(Palette::leaves);
    const float radius = height * 0.31f, start = random.Range(0, 360);
    // One radius below the top, so a tree of 10 has its crown centred at 6.9 with a radius of 3.1.
    // The trunk ends at that centre, hidden in the leaves.
    const Vec3 crown = foot + kUp * (height - radius);
    Trunk(canvas, foot, height - radius, height * 0.034f);
    Clump(canvas.Prop(leaves), random, crown, radius);
    for (float turn : {0.f, 150.f})
        Clump(canvas.Detail(leaves.Scaled(random.Range(0.92f, 1.08f))), random,
              crown + Yaw(start + turn) * Vec3(0, random.Range(-0.45f, -0.1f), 0.7f) * radius, radius * 0.66f);
}

void Trees::Conifer(CityCanvas& canvas, Vec3 foot, float height) {
    Trunk(canvas, foot, height * 0.4f, height * 0.026f);
    // Fetched once, so that all tiers share one shade of green.
    MeshBuilder& mesh = canvas.Prop(Needles(canvas));
    // Each tier begins inside the one below. For a height of 10 they span 1.8 to 6, 3.9 to 8.1 and
    // 6 to 10.2, so the tip ends slightly above the given height.
    for (int tier = 0; tier < 3; ++tier)
        Tier(mesh, foot + kUp * (height * (0.18f + 0.21f * tier)), height * (0.27f - 0.06f * tier), height * 0.42f, 6);
}

void Trees::Palm(CityCanvas& canvas, Vec3 foot, float height) {
    const auto frame = canvas.At(foot, canvas.random.Range(0, 360));
    // The trunk bends at half height. A palm of 10 leans 0.3 there and 1.2 at the top, where the
    // fronds start.
    const Vec3 knee(0, height / 2, height * 0.03f), top(0, height, height * 0.12f);
    canvas.Post({}, 0.25f);
    canvas.Prop(Palette::wood).Cone(-kUp, knee, 0.34f, 0.22f, 4, kOpen);
    canvas.Prop(Palette::wood).Cone(knee, top, 0.22f, 0.17f, 4, kOpen);
    for (int frond = 0; frond < 8; ++frond) {
        const auto leaf = canvas.At({top, FromEuler(frond % 2 ? -20 : 8, frond * 45.f, 0)});
        const Vec3 left(-0.65f, 0.45f, 1.9f), right(0.65f, 0.45f, 1.9f), tip(0, -0.9f, 3.9f);
        MeshBuilder& mesh = canvas.Prop(Palette::leaves[frond % 2]);
        // Drawn once in each winding, so that a frond can be seen from above and below.
        for (const auto& [a, b] : {std::pair(left, right), std::pair(right, left)}) mesh.Quad(a, tip, b, Vec3(0));
    }
}

void Trees::Any(CityCanvas& canvas, Vec3 foot) {
    if (canvas.random.Chance(0.25f))
        Conifer(canvas, foot, canvas.random.Range(9, 15));
    else
        Broadleaf(canvas, foot, canvas.random.Range(7.5f, 12.5f));
}

void Trees::Distant(CityCanvas& canvas, Vec3 foot, float height) {
    // The base is sunk by 2 and the cone lengthened by 2, which leaves the tip at the given
    // height. There is no trunk and nothing to collide with.
    Tier(canvas.Prop(Needles(canvas)), foot - kUp * 2.f, height * 0.3f, height + 2, 5);
}

void Trees::FlowerBed(CityCanvas& canvas, Vec3 middle, float radius) {
    constexpr std::array kPetals{Color::Hex(0xf0587a), Color::Hex(0xffcf40), Color::Hex(0xb58cf0),
                                 Color::Hex(0xfff4ea)};
    Shapes::Turned(canvas.Detail(Palette::leaves[0]), middle, {{radius, -0.2f}, {radius * 0.85f, 0.18f}, {0, 0.25f}},
                   10);
    const int first = canvas.random.Int(0, kPetals.size());
    for (int i = 0; i < 26; ++i) {
        // The golden angle spreads them evenly.
        const Vec3 foot = middle + Yaw(137.5f * i) * Vec3(0, 0.15f, radius * 0.16f * std::sqrt(i + 0.5f));
        // Flowers alternate between two neighbouring colours, and the remainder wraps from the
        // last colour to the first.
        canvas.Detail(kPetals[(first + i % 2) % kPetals.size()]).Cone(foot, foot + kUp * 0.32f, 0.38f, 0, 4, kOpen);
    }
}

void Trees::Bush(CityCanvas& canvas, Vec3 foot, float radius, Color color) {
    // The centre is only 0.45 of the radius above the foot, so the ball sinks into the ground and
    // looks rooted.
    Clump(canvas.Detail(color), canvas.random, foot + kUp * (radius * 0.45f), radius);
}
