/*
 * Gives each finish of a car a colour and a section of the mesh, and supplies the materials that
 * draw those sections. `Use` sets both on a builder for the shapes that follow, and `WithPaint`
 * returns the list that such a mesh is drawn with.
 */
#include "content/cars/CarMaterials.h"

#include "content/kit/Once.h"
#include "content/kit/Palette.h"

namespace {

// The order is that of the list in `WithPaint`, and the two must change together.
enum Section { kPaint, kLacquer, kPlastic, kMetal };

/// Two-sided, so that a loose panel has a back.
Shared<Material> Sheet(Color color, float gloss, float metal, float clearCoat) {
    auto material = Material::Make(color, gloss);
    material->metal = metal;
    material->clearCoat = clearCoat;
    material->twoSided = true;
    return material;
}

std::pair<Color, Section> LookOf(CarFinish finish) {
    switch (finish) {
        case CarFinish::Black: return {Palette::soot, kLacquer};
        case CarFinish::Plastic: return {Palette::plastic, kPlastic};
        case CarFinish::Void: return {Palette::soot, kPlastic};
        case CarFinish::Silver: return {Palette::steel, kMetal};
        case CarFinish::Chrome: return {Palette::chrome, kMetal};
        case CarFinish::White: return {Palette::white, kLacquer};
        case CarFinish::Blue: return {Palette::blue, kLacquer};
        case CarFinish::Gold: return {Palette::amber, kLacquer};
        case CarFinish::Red: return {Palette::red, kLacquer};
        case CarFinish::TailLamp: return {Color::Hex(0xc4121a), kPaint};
        case CarFinish::FrontIndicator:
        case CarFinish::RearIndicator: return {Color::Hex(0xf08c1a), kPaint};
        // White leaves the colour to the car's own paint.
        default: return {Colors::white, kPaint};
    }
}

}  // namespace

namespace CarMaterials {

void Use(MeshBuilder& builder, CarFinish finish) { std::tie(builder.color, builder.section) = LookOf(finish); }

// Only the paint belongs to one car. The other three are made once and shared, so changing one
// would change it on every car.
std::vector<Shared<Material>> WithPaint(Shared<Material> paint) {
    return {std::move(paint), Once([] { return Sheet(Colors::white, 0.5f, 0, 0.8f); }),
            Once([] { return Sheet(Colors::white, 0.15f, 0, 0); }),
            Once([] { return Sheet(Colors::white, 0.7f, 0.6f, 0); })};
}

// A new material at each call, so that a car can be repainted alone.
Shared<Material> NewPaint(Color color) { return Sheet(color, 0.62f, 0.3f, 1); }

// Lamps are drawn with this material only, which is why their finishes use the first section.
Shared<Material> Lens() {
    return Once([] { return Sheet(Colors::white, 0.5f, 0, 0.35f); });
}

Shared<Material> DarkGlass() {
    return Once([] { return Sheet(Color::Hex(0x1b2833), 0.9f, 0, 1); });
}

}  // namespace CarMaterials
