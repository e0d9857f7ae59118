/*
 * Builds the showroom under one root: a round stage with a collider, a hall of columns and signs,
 * a skyline, a dusk sky and the lights. Shapes are coloured per vertex, and the builder's
 * `section` picks the material; Use sets both, and they hold for the shapes that follow. The
 * surroundings are one mesh drawn twice, upright and flipped, with the glass sheet at the level
 * where they meet.
 */
#include "content/garage/Showroom.h"

#include <random>

#include "content/kit/Lettering.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Once.h"
#include "content/kit/StockMaterials.h"
#include "engine/physics/Collider.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Resources.h"

// The floor and the lake are a sheet of dark glass over an upside-down copy of all that stands on them.

namespace {

constexpr float kStageRadius = 3.7f, kHallRadius = 15, kHallHeight = 7.5f, kFloorLevel = -0.12f;  // m
constexpr int kBays = 24, kRoundSides = 72;
constexpr Color kAmber = Color::Hex(0xff7d1e), kIce = Color::Hex(0xbfe0ff), kWarm = Color::Hex(0xffe2c4);
constexpr Color kWall = Color::Hex(0x232b3d);

// The numbers are positions in the list that Materials returns, so a new section needs its
// material at the same place there.
enum Section { kSatin, kGlow, kBrightGlow };

std::vector<Shared<Material>> Materials() {
    // A copy, so that brightening it leaves the shared glow material alone.
    auto bright = std::make_shared<Material>(*StockMaterials::Glow());
    bright->color = Colors::white.Scaled(1.55f);
    return {StockMaterials::Satin(), StockMaterials::Glow(), bright};
}

void Use(MeshBuilder& builder, Section section, Color color) {
    builder.section = section;
    builder.color = color;
}

/// A frame at that distance from the middle, whose z points outwards.
MeshBuilder::Scope Around(MeshBuilder& builder, float degrees, float distance) {
    // The frame lasts as long as the returned scope, so callers keep it in a named variable; a
    // dropped result would end it at once.
    const Quat turn = AroundAxis(kUp, degrees);
    return builder.At(turn * kForward * distance, turn);
}

void AddSign(MeshBuilder& builder, float width) {
    Use(builder, kSatin, kWall);
    builder.Box({0, kHallHeight / 2, 0}, {width, kHallHeight, 0.2f});
    Use(builder, kSatin, kWall.Scaled(1.35f));
    // A slat every 0.3 m: a sign 3.63 m wide gets 11, from -1.56 to 1.44.
    for (float x = 0.25f - width / 2; x < width / 2 - 0.2f; x += 0.3f)
        builder.Box({x, kHallHeight / 2, -0.13f}, {0.12f, kHallHeight, 0.08f});
    Use(builder, kBrightGlow, kAmber);
    for (const auto& [from, to] : Lettering::Strokes("OSTREL", {width * 0.72f, 0.5f}))
        builder.Cylinder({from + Vec2(0, 2.5f), -0.3f}, {to + Vec2(0, 2.5f), -0.3f}, 0.04f, 5);
}

void AddHall(MeshBuilder& builder) {
    // 24 bays of 15 degrees, 3.93 m wide. Straight pieces 14.9 m out need 2 * 14.9 * tan(7.5
    // degrees) = 3.92 m to meet their neighbours, so the low wall closes.
    constexpr float kBayAngle = 360.f / kBays, kBayWidth = 2 * kPi * kHallRadius / kBays;
    for (int bay = 0; bay < kBays; ++bay) {
        {
            // The inner block ends this frame before the span's begins; otherwise the span would
            // be placed relative to the column.
            const auto column = Around(builder, bay * kBayAngle, kHallRadius);
            Use(builder, kSatin, kWall);
            builder.Box({0, kHallHeight / 2, 0}, {0.34f, kHallHeight, 0.5f});
            Use(builder, kBrightGlow, kIce);
            builder.Box({0, kHallHeight / 2 + 0.2f, -0.26f}, {0.08f, kHallHeight - 0.4f, 0.02f});
        }
        const auto span = Around(builder, (bay + 0.5f) * kBayAngle, kHallRadius - 0.1f);
        Use(builder, kSatin, kWall);
        builder.Box({0, 0.16f, 0}, {kBayWidth, 0.32f, 0.6f});
        Use(builder, kBrightGlow, kAmber);
        builder.Box({0, 0.06f, -0.31f}, {kBayWidth, 0.05f, 0.02f});
        // Bays 5, 11, 17 and 23 get one, so four signs stand 90 degrees apart. They are drawn in
        // the span's frame, which is still in force.
        if (bay % 6 == 5) AddSign(builder, kBayWidth - 0.3f);
    }
}

void AddTower(MeshBuilder& builder, Vec2 size, Color color, std::minstd_rand& dice) {
    constexpr Vec2 kCell{1.1f, 1.3f}, kPane{0.6f, 0.55f};
    const auto addPanel = [&](Vec2 low, Vec2 high, float z) {
        builder.Quad({low, z}, {low.x, high.y, z}, {high, z}, {high.x, low.y, z});
    };
    Use(builder, kGlow, color);
    addPanel({0, 0}, size, 0);
    for (float y = 1; y + kCell.y < size.y; y += kCell.y)
        for (float x = 0.5f; x + kCell.x < size.x; x += kCell.x) {
            // One roll decides both light and colour: below 26 the window is lit. A roll of 10
            // isn't divisible by 4, so it takes the warm tint, mixed in by 0.35 + 10 / 40 = 0.6.
            const unsigned roll = dice() % 100;
            builder.color = Lerp(color, Color::Hex(roll % 4 ? 0xffd692 : 0xbfe0ff), 0.35f + roll / 40.f);
            if (roll < 26) addPanel({x, y}, Vec2(x, y) + kPane, -0.3f);
        }
}

// Its own dice, so that the view is the same on every start.
void AddSkyline(MeshBuilder& builder) {
    struct Row {
        float distance, lowest, highest;  ///< m
        Color color;
    };
    // Shared with AddTower, so a change in how often either one rolls shifts the towers that
    // follow.
    std::minstd_rand dice(7);
    const auto roll = [&](float low, float high) { return Lerp(low, high, dice() % 1000 / 1000.f); };
    for (const Row& row : {Row{260, 8, 34, Color::Hex(0x4b4272)}, Row{200, 4, 19, Color::Hex(0x262748)}})
        for (float angle = 0; angle < 360; angle += roll(1.8f, 3.4f)) {
            const auto place = Around(builder, angle, row.distance + roll(0, 20));
            // Squaring the roll makes low towers common: in the far row 0.5 gives 8 + 0.25 * 26 =
            // 14.5 m, not 21.
            const Vec2 size(roll(6, 11), Lerp(row.lowest, row.highest, Square(roll(0, 1))));
            AddTower(builder, size, row.color.Scaled(roll(0.88f, 1.1f)), dice);
        }
}

Shared<Mesh> SurroundingsMesh() {
    MeshBuilder builder;
    AddHall(builder);
    AddSkyline(builder);
    return builder.Build();
}

Shared<Mesh> StageMesh() {
    MeshBuilder builder;
    Use(builder, kSatin, Color::Hex(0x535a6c));
    builder.Lathe({{kStageRadius - 0.14f, 0}, {0, 0}}, kRoundSides);
    Use(builder, kSatin, Color::Hex(0x1a202e));
    builder.Lathe({{kStageRadius + 0.1f, kFloorLevel}, {kStageRadius + 0.1f, -0.04f}, {kStageRadius - 0.07f, 0}},
                  kRoundSides);
    Use(builder, kBrightGlow, kAmber);
    builder.Lathe({{kStageRadius - 0.07f, 0}, {kStageRadius - 0.14f, 0}}, kRoundSides);
    return builder.Build();
}

MeshRenderer& AddScenery(SceneObject& parent, const char* name, Shared<Mesh> mesh,
                         std::vector<Shared<Material>> materials, float height = 0) {
    MeshRenderer& renderer = MeshRenderer::AddTo(parent.AddChild(name, kUp * height), mesh, std::move(materials));
    renderer.castShadows = false;
    return renderer;
}

/// A soft pool of light lies round the stage; outside the hall the sheet is clearer, as water.
Shared<Mesh> MirrorMesh() {
    // Alpha decides how much of the upside-down copy shows: 0.74 lets about a quarter through, the
    // water's 0.68 about a third.
    const auto colorAt = [](float radius) {
        const Color floor = Lerp(Color::Hex(0x2b3552, 0.96f), Color::Hex(0x0e1322, 0.74f), Ease(radius / 13));
        return radius > kHallRadius + 0.1f ? Color::Hex(0x171c3c, 0.68f) : floor;
    };
    // Colours are set at the vertices and blended between them, so the graded floor needs a ring
    // every metre, while the even water needs just two. The rings at 15 and 15.2 m lie on either
    // side of the switch at 15.1, which keeps the shore sharp. The hole inside 3 m is under the
    // stage.
    MeshBuilder::Outline profile{{400, 0}, {kHallRadius + 0.2f, 0}};
    for (float radius = kHallRadius; radius >= 3; --radius) profile.push_back({radius, 0});
    MeshBuilder builder;
    builder.Lathe(profile, 48);
    builder.EditVertices([&](MeshBuilder::Vertex& vertex) { vertex.color = colorAt(Length(vertex.position)); });
    return builder.Build();
}

void AddSceneryTo(SceneObject& root) {
    const Shared<Mesh>& surroundings = Once([] { return SurroundingsMesh(); });
    AddScenery(root, "Surroundings", surroundings, Materials(), kFloorLevel);
    // Both copies have their origin at floor level, so flipping y puts what stands 2 m above the
    // floor 2 m below it.
    AddScenery(root, "Reflection", surroundings, Materials(), kFloorLevel).Object().SetLocalScale({1, -1, 1});

    auto sheet = std::make_shared<Material>(*StockMaterials::Glow());
    sheet->blend = Material::Blend::Transparent;
    AddScenery(root, "Floor", Once([] { return MirrorMesh(); }), {sheet}, kFloorLevel);

    BoxCollider& stage = AddScenery(root, "Stage", StageMesh(), Materials()).Object().Add<BoxCollider>();
    // Centre -0.5 and height 1 put the collider's top at 0, level with the stage. Its sides of
    // 14.8 m are twice the stage's diameter, so the flat ground goes on past the rim.
    stage.SetCenter({0, -0.5f, 0});
    stage.SetSize({4 * kStageRadius, 1, 4 * kStageRadius});
    stage.material = Resources::Load<SurfaceMaterial>("Surfaces/Asphalt");
}

void AddDusk(SceneObject& root) {
    Environment::Look& look = root.Add<Environment>().look;
    look.zenith = Color::Hex(0x27357a);
    look.horizon = Color::Hex(0xe98f78);
    look.ground = Color::Hex(0x1a2033);
    look.cloud = Color::Hex(0xf4b6b0);
    look.cloudCover = 0.35f;
    look.ambientAbove = Color::Hex(0xa9b2d2);
    look.ambientBelow = Color::Hex(0x77708a);
    // Seen from the middle, the near towers at 200 to 220 m stand before the fog, and the far ones
    // at 260 to 280 m just inside it.
    look.fogStart = 240;
    look.fogEnd = 900;

    Light& key = root.AddChild("Key light", {}, FromEuler(58, -125, 0)).Add<Light>();
    key.kind = Light::Kind::Sun;
    key.color = Color::Hex(0xfff4e6);
    key.intensity = 0.95f;
}

/// These light the flank and the end that the key light leaves in shade.
void AddFillLights(SceneObject& root) {
    // Both lamps are about 6.5 m from the middle, so a range of 14 m reaches across the whole
    // stage.
    for (const auto& [place, color] : {std::pair{Vec3(-5, 2.2f, -3.5f), kIce}, {Vec3(1.5f, 2.2f, -6), kWarm}}) {
        Light& fill = root.AddChild("Fill light", place).Add<Light>();
        fill.color = color;
        fill.intensity = 1.1f;
        fill.range = 14;
        fill.importance = Light::Importance::High;
    }
}

}  // namespace

void BuildShowroom() {
    SceneObject& root = SceneObject::Create("Showroom");
    AddSceneryTo(root);
    AddDusk(root);
    AddFillLights(root);
}
