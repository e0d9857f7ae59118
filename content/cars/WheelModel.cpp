/*
 * Builds the meshes and materials of a wheel, its brake caliper and the disc that stands for a
 * spinning rim. A wheel is either a plain low-detail one or a tyre plus a rim whose proportions
 * come from a table by style. Meshes go through Once, so whatever changes their shape has to be in
 * the key, while colours that vary by call belong in the material.
 */
#include "content/cars/WheelModel.h"

#include "content/kit/MeshBuilder.h"
#include "content/kit/Once.h"
#include "content/kit/Palette.h"
#include "content/kit/StockMaterials.h"
#include "content/kit/TexturePainter.h"

// Everything here is modelled lying on its back, with its face along +y, and then stood up.

namespace {

constexpr float kRadius = kModelWheelRadius, kFace = kModelWheelWidth / 2;
constexpr float kBrakeFace = 0.045f;
constexpr int kSides = 24;
// Mesh sections, in the order of the materials that AddWheelModel passes.
constexpr int kRubber = 0, kMetal = 1;

struct Rim {
    float radius, lip;  ///< m
    Color spokeColor, lipColor;
    int spokes;
    float hubWidth, tipWidth;  ///< of a spoke, m
    float lean;                ///< degrees between a spoke's root and its tip
    bool forked;               ///< each spoke has a twin that leans the other way
    float dish;                ///< m by which the spokes lie below the lip
};

Rim RimOf(RimStyle style) {
    constexpr Color bright = Palette::chrome, dark = Palette::darkSteel, gold = Color::Hex(0xd9a648);
    switch (style) {
        case RimStyle::TwinSpoke: return {0.265f, 0.012f, bright, bright, 5, 0.026f, 0.018f, 10, true, 0.004f};
        case RimStyle::Mesh: return {0.26f, 0.02f, gold, bright, 8, 0.016f, 0.013f, 33, true, 0.012f};
        case RimStyle::Turbine: return {0.28f, 0.012f, bright, bright, 9, 0.018f, 0.03f, 24, false, 0.002f};
        case RimStyle::OffRoad: return {0.225f, 0.024f, Palette::steel, dark, 6, 0.058f, 0.066f, 0, false, 0.012f};
        case RimStyle::DeepDish: return {0.265f, 0.045f, Palette::red, bright, 6, 0.04f, 0.036f, 0, false, 0.04f};
        case RimStyle::Steel: return {0.24f, 0.035f, Palette::steel, bright, 8, 0.05f, 0.09f, 0, false, 0.02f};
        // Plain would land here too, but WheelMesh handles it before asking for a rim.
        default: return {0.25f, 0.016f, bright, bright, 5, 0.066f, 0.05f, 0, false, 0.005f};
    }
}

// The caller has to keep the returned scope in a variable while it adds parts, since the rotation
// ends with it. The face then looks along +x.
MeshBuilder::Scope StandUp(MeshBuilder& builder) { return builder.At({}, RotationBetween(kUp, kRight)); }

// Zero degrees lies on +z, and `height` is measured along the axle.
Vec3 Around(float degrees, float radius, float height) { return FromEuler(0, degrees, 0) * Vec3(0, height, radius); }

void AddTyre(MeshBuilder& builder, float rimRadius) {
    builder.section = kRubber;
    builder.color = Palette::plastic;
    builder.smoothAngle = 60;
    // Points are (radius, height). The profile climbs the tread from the back and turns in over
    // the side wall to the rim.
    builder.Lathe({{kRadius - 0.01f, -kFace},
                   {kRadius, kFace - 0.045f},
                   {kRadius - 0.02f, kFace - 0.008f},
                   {(kRadius + rimRadius) / 2, kFace + 0.004f},
                   {rimRadius, kFace - 0.008f}},
                  kSides);
    builder.color = Palette::soot;
    builder.Lathe({{0, -kFace}, {kRadius - 0.01f, -kFace}}, kSides / 2);
    // A dark well behind the spokes, closed at half the wheel's width, so that one cannot look
    // through the rim.
    builder.Lathe({{rimRadius + 0.01f, kFace - 0.03f}, {rimRadius, 0}, {0, 0}}, kSides / 2);
}

void AddSpoke(MeshBuilder& builder, const Rim& rim, float angle, float lean) {
    // The tip lies 0.016 higher than the root and overlaps the lip, so no gap shows between spoke
    // and rim.
    const Vec3 root = Around(angle, 0.04f, kFace - rim.dish - 0.02f);
    const Vec3 tip = Around(angle + lean, rim.radius - rim.lip * 0.7f, kFace - rim.dish - 0.004f);
    const Vec3 across = Normalized(Cross(kUp, tip - root));
    const auto section = [&](Vec3 center, float width) {
        // The feet are a quarter wider than the top and 0.03 lower, which gives the spoke sloping
        // flanks. It has no underside, as that is not seen.
        const Vec3 half = across * (width / 2), foot = half * 1.25f, down = kUp * -0.03f;
        return MeshBuilder::Points{center + foot + down, center + half, center - half, center - foot + down};
    };
    builder.Grid({section(root, rim.hubWidth), section(tip, rim.tipWidth)});
}

void AddRim(MeshBuilder& builder, const Rim& rim) {
    builder.section = kMetal;
    builder.smoothAngle = 30;
    builder.color = rim.lipColor;
    // The lip slopes inwards and down to the spokes. For DeepDish it goes from radius 0.269 to
    // 0.22 and falls by 0.044.
    builder.Lathe({{rim.radius + 0.004f, kFace - 0.002f}, {rim.radius - rim.lip, kFace - rim.dish - 0.006f}}, kSides);
    builder.color = Palette::darkSteel;
    builder.Floor(MeshBuilder::Circle(rim.radius * 0.7f, 12), kBrakeFace);

    builder.color = rim.spokeColor;
    for (int i = 0; i < rim.spokes; ++i) {
        AddSpoke(builder, rim, 360.f * i / rim.spokes, rim.lean);
        // The twin starts at the same angle and leans the other way, so the pair forms a V: five
        // forked spokes make ten.
        if (rim.forked) AddSpoke(builder, rim, 360.f * i / rim.spokes, -rim.lean);
    }
    const float hub = kFace - rim.dish - 0.012f;
    // At radius 0.04, where the spokes start, this cone is 0.005 above their roots and hides them.
    builder.Lathe({{0.07f, hub - 0.012f}, {0.03f, hub}}, 8);
    builder.color = Palette::soot;
    builder.Floor(MeshBuilder::Circle(0.03f, 8), hub);
}

void AddPlainWheel(MeshBuilder& builder) {
    constexpr int kFewSides = 12;
    constexpr float kRimRadius = 0.235f;
    builder.color = Palette::rubber;
    builder.Lathe({{kRadius, -kFace}, {kRadius, kFace - 0.015f}, {kRimRadius, kFace}}, kFewSides);
    builder.section = kMetal;
    builder.color = Palette::chrome;
    builder.Floor(MeshBuilder::Circle(kRimRadius, kFewSides), kFace);
    builder.color = Palette::soot;
    // Five dark gaps, each 40 degrees wide, leave 32 degrees of chrome between them at the outer
    // end. They float 0.005 above the cap to avoid flicker.
    for (float angle : {0.f, 72.f, 144.f, 216.f, 288.f})
        builder.Triangle(Around(angle, 0.06f, kFace + 0.005f), Around(angle - 20, 0.2f, kFace + 0.005f),
                         Around(angle + 20, 0.2f, kFace + 0.005f));
}

Shared<Mesh> WheelMesh(RimStyle style) {
    MeshBuilder builder;
    const auto scope = StandUp(builder);
    if (style == RimStyle::Plain) {
        AddPlainWheel(builder);
    } else {
        AddTyre(builder, RimOf(style).radius);
        AddRim(builder, RimOf(style));
    }
    return builder.Build();
}

Shared<Material> BlurMaterial() {
    TexturePainter painter(64, 64);
    painter.Paint([](Vec2 uv) {
        const float radius = Distance(uv, Vec2(0.5f)) * 2;
        // The noise depends on the radius alone, so the streaks form rings, as on a spinning
        // wheel.
        const float streaks = TexturePainter::Noise({radius, 0}, 12, 2);
        return Palette::steel.Scaled(1.15f - 0.45f * radius + 0.15f * streaks)
            .WithAlpha(0.9f * InverseLerp(1, 0.94f, radius));
    });
    auto material = std::make_shared<Material>();
    material->texture = painter.Build(Texture::Edge::Clamp);
    material->blend = Material::Blend::Transparent;
    return material;
}

}  // namespace

MeshRenderer& AddWheelModel(SceneObject& object, RimStyle style) {
    // One lambda serves the different styles, so the key has to tell them apart.
    const Shared<Mesh>& mesh = Once(std::to_string(static_cast<int>(style)), [&] { return WheelMesh(style); });
    return MeshRenderer::AddTo(object, mesh, {StockMaterials::Matt(), StockMaterials::Metal()});
}

MeshRenderer& AddCaliperModel(SceneObject& object, Color color) {
    const Shared<Mesh>& mesh = Once([] {
        MeshBuilder builder;
        const auto scope = StandUp(builder);
        MeshBuilder::Outline outline;
        // Each pair is (degrees, radius): an arc of 56 degrees centred on the -z side, drawn along
        // its outer edge and closed along the inner one.
        for (Vec2 polar :
             {Vec2(152, 0.195f), Vec2(180, 0.205f), Vec2(208, 0.195f), Vec2(208, 0.13f), Vec2(152, 0.13f)}) {
            const Vec3 point = Around(polar.x, polar.y, 0);
            outline.push_back({point.x, point.z});
        }
        // Starts at the height of the brake disc and rises 0.03 from it.
        builder.Extrude(outline, kBrakeFace, kBrakeFace + 0.03f);
        return builder.Build();
    });
    MeshRenderer& renderer = MeshRenderer::AddTo(object, mesh, Material::Make(color, 0.4f));
    renderer.castShadows = false;
    renderer.drawDistance = 30;
    return renderer;
}

MeshRenderer& AddWheelBlurModel(SceneObject& object) {
    const Shared<Mesh>& mesh = Once([] {
        // Half the side of a square; the round outline comes from the texture's alpha.
        constexpr float r = 0.265f;
        MeshBuilder builder;
        builder.Quad({-r, 0, -r}, {-r, 0, r}, {r, 0, r}, {r, 0, -r}, {0, 0}, {1, 1});
        return builder.Build();
    });
    MeshRenderer& renderer = MeshRenderer::AddTo(object, mesh, Once([] { return BlurMaterial(); }));
    renderer.castShadows = false;
    return renderer;
}
