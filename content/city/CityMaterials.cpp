/*
 * Paints the ground textures and builds the list of materials that Finish indexes. Make appends in
 * the order of that enum: the plain, ground and shop materials one by one, then a Facade for each
 * value left before Finish::Count. All keys the list by time of day, because Glow, the shop fronts
 * and the facades differ at night.
 */
#include "content/city/CityMaterials.h"

#include "content/kit/Once.h"
#include "content/kit/TexturePainter.h"
#include "engine/core/Random.h"

namespace {

Shared<Texture> AsphaltTexture() {
    TexturePainter painter(256, 256, Colors::white.Scaled(0.9f));
    painter.Mottle(0.06f, 3, 3);
    painter.Mottle(0.07f, 96, 1, 1);
    return painter.Build();
}

Shared<Texture> PavingTexture() {
    constexpr int kSlabs = 4;
    TexturePainter painter(256, 256, Colors::white.Scaled(0.8f));
    RandomSource random(3);
    for (int i = 0; i < kSlabs * kSlabs; ++i) {
        // Slab i takes column i % 4 and row i / 4, so slab 6 has its corner at (0.5, 0.25). The
        // inset of 0.004 on each side lets the darker background show as joints.
        const Vec2 corner = Vec2(i % kSlabs, i / kSlabs) / float{kSlabs};
        painter.Rectangle(corner + 0.004f, corner + 1.f / kSlabs - 0.004f,
                          Colors::white.Scaled(random.Range(0.92f, 1)));
    }
    return painter.Build();
}

Shared<Texture> GrassTexture() {
    TexturePainter painter(256, 256, Colors::white.Scaled(0.9f));
    painter.Mottle(0.09f, 3, 2);
    painter.Mottle(0.07f, 64, 2, 2);
    return painter.Build();
}

Shared<Material> Ground(const Shared<Texture>& texture, float metresPerRepeat, int depthOffset) {
    auto material = std::make_shared<Material>();
    material->texture = texture;
    material->tiling = Vec2(1 / metresPerRepeat);
    material->depthOffset = depthOffset;
    return material;
}

Shared<Material> Glow(TimeOfDay time) {
    auto material = std::make_shared<Material>();
    material->unlit = time == TimeOfDay::Night;
    if (material->unlit) material->color = Colors::white.Scaled(1.45f);
    return material;
}

Shared<Material> LightPool() {
    TexturePainter painter(64, 64);
    painter.Paint([](Vec2 uv) {
        // This is 0 in the centre, 1 at the middle of each side and about 1.41 in the corners,
        // where 1 - out turns negative and has to be clamped.
        const float out = 2 * Length(uv - 0.5f);
        return Colors::white.Scaled(Ease(1 - out) * 0.6f + Clamp01(1 - out) * 0.4f);
    });
    auto material = Ground(painter.Build(Texture::Edge::Clamp), 1, 3);
    material->blend = Material::Blend::Additive;
    material->unlit = true;
    return material;
}

std::vector<Shared<Material>> Make(TimeOfDay time) {
    std::vector<Shared<Material>> materials{Material::Make(Colors::white), Glow(time),
                                            Material::Make(Colors::white, 0.6f)};
    const Shared<Texture> asphalt = AsphaltTexture(), paving = PavingTexture(), grass = GrassTexture();
    for (int over : {0, 1})
        materials.insert(materials.end(),
                         {Ground(asphalt, 14, over), Ground(paving, 6, over), Ground(grass, 22, over)});
    materials.insert(materials.end(), {Ground(nullptr, 1, 2), LightPool(), CityMaterials::ShopFronts(time)});
    // The size of the list is the next Finish to fill. A new finish that is not a facade must
    // therefore be added above this loop, at its own place in the order.
    while (materials.size() < static_cast<size_t>(Finish::Count))
        materials.push_back(CityMaterials::Facade(static_cast<Finish>(materials.size()), time));
    return materials;
}

}  // namespace

std::vector<Shared<Material>> CityMaterials::All(TimeOfDay time) {
    return Once(EnumName(time), [&] { return Make(time); });
}
