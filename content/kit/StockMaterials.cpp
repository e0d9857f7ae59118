/*
 * Makes each stock material when it is first asked for and returns that same object from then on.
 * Every function calls Once without a key from a lambda of its own, so each has a table with a
 * single entry and the empty key cannot clash between them.
 */
#include "content/kit/StockMaterials.h"

#include "content/kit/Once.h"
#include "content/kit/TexturePainter.h"

namespace StockMaterials {

Shared<Material> Matt() {
    return Once([] { return std::make_shared<Material>(); });
}

Shared<Material> Satin() {
    return Once([] { return Material::Make(Colors::white, 0.45f); });
}

Shared<Material> Metal() {
    return Once([] {
        auto material = Material::Make(Colors::white, 0.7f);
        material->metal = 0.7f;
        return material;
    });
}

Shared<Material> Glow() {
    return Once([] {
        auto material = std::make_shared<Material>();
        material->unlit = true;
        return material;
    });
}

Shared<Material> Glass() {
    return Once([] {
        auto material = Material::Make(Color::Hex(0x101a22, 0.72f), 0.95f);
        material->clearCoat = 1;
        material->blend = Material::Blend::Transparent;
        return material;
    });
}

Shared<Material> ContactShadow() {
    return Once([] {
        TexturePainter painter(64, 64);
        painter.Paint([](Vec2 uv) {
            // How far the point lies outside a core of 0.48 by 0.68, as a share of the fade. The
            // fade ends 0.49 from the middle on both axes (0.24 + 0.25 and 0.34 + 0.15), just
            // inside the edge of the quad. Taking the length of both shares rounds the corners.
            const Vec2 beyondCore = glm::max(glm::abs(uv - 0.5f) - Vec2(0.24f, 0.34f), 0.f) / Vec2(0.25f, 0.15f);
            return Colors::black.WithAlpha(0.72f * Ease(1 - Length(beyondCore)));
        });
        auto material = std::make_shared<Material>();
        material->texture = painter.Build(Texture::Edge::Clamp);
        material->blend = Material::Blend::Transparent;
        material->unlit = true;
        material->depthOffset = 4;
        return material;
    });
}

}  // namespace StockMaterials
