/*
 * Registers the decals and neon glows that a car can wear, each under a name with a function that
 * makes its material. A decal's painter fills a texture with shapes in coordinates from 0 to 1,
 * and later shapes cover earlier ones, so outlines and shadows are painted first. The neons share
 * one glow shape and differ in colour.
 */
#include "content/cars/Liveries.h"

#include "content/kit/Once.h"
#include "content/kit/Palette.h"
#include "content/kit/TexturePainter.h"
#include "engine/render/Material.h"
#include "engine/storage/Resources.h"

// The right edge of a decal is towards the front of the car. Each has a light and a dark part, to show on any paint.

namespace {

constexpr Color kLight = Palette::white, kDark = Color::Hex(0x15171c);

void PaintStripes(TexturePainter& painter) {
    for (const float middle : {0.36f, 0.64f}) {
        // The dark band is 0.025 wider on either side and so leaves a border around the light one.
        painter.Rectangle({0, middle - 0.115f}, {1, middle + 0.115f}, kDark);
        painter.Rectangle({0, middle - 0.09f}, {1, middle + 0.09f}, kLight);
    }
}

void PaintFlames(TexturePainter& painter) {
    const auto addTongues = [&](Color color, float reach, float girth) {
        for (const Vec2& tongue : {Vec2(0.2f, 0.66f), Vec2(0.4f, 0.96f), Vec2(0.6f, 0.84f), Vec2(0.8f, 0.56f)})
            painter.Shape({0, 0}, {1, 1}, color, [=](Vec2 uv) {
                // Runs from 0 at the front to 1 at the tongue's tip. In each tongue, x is the
                // height at which it ends up and y its length.
                const float along = (0.98f - uv.x) / (tongue.y * reach);
                if (along < 0 || along > 1) return 1.f;
                const float spread = Ease(along * 4), sway = 0.06f * along * std::sin(along * 10 + tongue.x * 9);
                // The width is zero at both ends: the root opens quickly and the rest tapers to
                // the tip. The shape is filled where the returned value is negative.
                const float halfWidth = girth * std::sqrt(Clamp01(along * 7)) * (1 - along) * (1.6f - 0.6f * spread);
                return std::abs(uv.y - Lerp(0.5f, tongue.x, spread) - sway) - halfWidth;
            });
    };
    // From the largest to the smallest, so that each layer leaves a rim of the one before.
    addTongues(kDark, 1, 0.17f);
    addTongues(Color::Hex(0xf2411b), 0.96f, 0.14f);
    addTongues(Palette::amber, 0.68f, 0.11f);
    addTongues(Color::Hex(0xfff3b0), 0.36f, 0.08f);
}

void PaintChequers(TexturePainter& painter) {
    constexpr int kColumns = 14, kRows = 4;
    constexpr Vec2 kCell{1.f / kColumns, 0.8f / kRows};
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < kRows; ++row) {
            const Vec2 middle = Vec2(0, 0.1f) + (Vec2(column, row) + 0.5f) * kCell;
            // Squares grow towards the front: a quarter of the cell's size in column 0, 0.625 in
            // column 4 and the full cell in column 8.
            const Vec2 half = kCell / 2.f * Lerp(0.25f, 1, column / 8.f);
            painter.Rectangle(middle - half, middle + half, (column + row) % 2 ? kLight : kDark);
        }
}

void PaintLightning(TexturePainter& painter) {
    const auto addBolt = [&](Vec2 shift, Color color) {
        std::vector<Vec2> corners{{0.02f, 0.3f},  {0.4f, 0.74f},  {0.43f, 0.56f}, {0.7f, 0.88f}, {0.72f, 0.68f},
                                  {0.98f, 0.78f}, {0.62f, 0.26f}, {0.6f, 0.46f},  {0.34f, 0.2f}, {0.32f, 0.42f}};
        for (Vec2& corner : corners) corner += shift;
        painter.Polygon(corners, color);
    };
    // The shifted dark bolt goes first and shows as a shadow along one side of the bright one.
    addBolt({-0.012f, -0.07f}, kDark);
    addBolt({}, Color::Hex(0xffe03a));
}

void PaintChevrons(TexturePainter& painter) {
    float tip = 0.98f, width = 0.15f;
    for (const Color color : {kLight, kDark, Color::Hex(0x31c5f0), kLight, kDark, Color::Hex(0x31c5f0), kLight}) {
        const float wing = tip - 0.1f;
        painter.Polygon(
            {{tip, 0.5f}, {wing, 0.1f}, {wing - width, 0.1f}, {tip - width, 0.5f}, {wing - width, 0.9f}, {wing, 0.9f}},
            color);
        // The step needs the width just painted, so it comes before the shrinking. The second tip
        // is at 0.98 - 0.185 = 0.795 and the seventh chevron still ends inside the texture, near
        // 0.04.
        tip -= width + 0.035f;
        width *= 0.82f;
    }
}

void AddDecal(const std::string& name, void (*paint)(TexturePainter&)) {
    Resources::Add("Decals/" + name, [paint] {
        TexturePainter painter(256, 128);
        paint(painter);
        auto material = std::make_shared<Material>();
        material->texture = painter.Build(Texture::Edge::Clamp);
        material->blend = Material::Blend::Transparent;
        return material;
    });
}

Shared<Texture> GlowTexture() {
    TexturePainter painter(64, 64);
    painter.Paint([](Vec2 uv) {
        // Zero within a core of 0.4 by 0.6 and one at the texture's borders, so the glow has faded
        // out before the edge is clamped. Halfway out, alpha is 0.25.
        const Vec2 outside = glm::max(glm::abs(uv - 0.5f) - Vec2(0.2f, 0.3f), 0.f) / Vec2(0.3f, 0.2f);
        return Colors::white.WithAlpha(Square(Clamp01(1 - Length(outside))));
    });
    return painter.Build(Texture::Edge::Clamp);
}

void AddNeon(const std::string& name, uint32_t rgb) {
    Resources::Add("Neons/" + name, [rgb] {
        auto material = Material::Make(Color::Hex(rgb).Scaled(1.3f));
        // The glow is white and does not depend on `rgb`; the tint comes from the material's
        // colour.
        material->texture = Once([] { return GlowTexture(); });
        material->blend = Material::Blend::Additive;
        material->unlit = true;
        return material;
    });
}

}  // namespace

void RegisterLiveries() {
    Resources::Add("Materials/Nothing", [] { return Material::Make(Colors::clear); });
    AddDecal("Stripes", PaintStripes);
    AddDecal("Flames", PaintFlames);
    AddDecal("Chequers", PaintChequers);
    AddDecal("Lightning", PaintLightning);
    AddDecal("Chevrons", PaintChevrons);
    AddNeon("Ice", 0x22c8ff);
    AddNeon("Violet", 0x9a40ff);
    AddNeon("Rose", 0xff2e8a);
    AddNeon("Lime", 0x4cff3c);
    AddNeon("Ember", 0xff7418);
}
