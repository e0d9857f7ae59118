/*
 * Builds a box trailer: a shell mesh, two pairs of lamps, two wheels and a contact shadow,
 * gathered in a CarModel. The box, hub and coupling constants place the parts and also fill in the
 * model's measurements, so a change to them moves both together. The shell and lamps hang under a
 * "Body" child, while the wheels and shadow hang on the parent.
 */
#include "content/cars/CarAssembly.h"
#include "content/cars/CarMaterials.h"
#include "content/kit/Once.h"
#include "content/kit/Palette.h"

namespace {

constexpr Bounds kBox{{-0.76f, 0.42f, -1.2f}, {0.76f, 1.8f, 1.4f}};
constexpr Vec3 kHub{0.89f, 0.3f, 0};
constexpr Vec3 kCoupling{0, CarAssembly::kHitchHeight, 2.55f};

void AddMudguard(MeshBuilder& builder) {
    MeshBuilder::Points path;
    // Each point is (z, y): an arch over the hub, with both feet at hub height.
    for (Vec2 point : {Vec2(-0.42f, 0.3f), Vec2(-0.36f, 0.56f), Vec2(-0.17f, 0.69f), Vec2(0.17f, 0.69f),
                       Vec2(0.36f, 0.56f), Vec2(0.42f, 0.3f)})
        path.push_back({kHub.x, point.y, point.x});
    builder.Sweep(MeshBuilder::Rectangle({0.27f, 0.03f}), path);
}

Shared<Mesh> ShellMesh() {
    const Vec3 center = kBox.Center(), size = kBox.Size();
    const float back = kBox.min.z;
    MeshBuilder builder;
    CarMaterials::Use(builder, CarFinish::Plastic);
    AddMudguard(builder);
    CarMaterials::Use(builder, CarFinish::Silver);
    // Runs inwards to the centre line, so that with its mirror image it forms a V towards the
    // coupling.
    builder.Cylinder({0.55f, 0.42f, kBox.max.z - 0.2f}, kCoupling - kForward * 0.25f, 0.04f, 4);
    builder.Cylinder({0.12f, 0.55f, back - 0.02f}, {0.12f, 1.68f, back - 0.02f}, 0.014f, 5);
    for (float y : {0.75f, 1.5f}) builder.Box({0.6f, y, back}, {0.16f, 0.05f, 0.03f});
    CarMaterials::Use(builder, CarFinish::Blue);
    // Centred on the side wall, so half of its thickness stands out. It stops 0.1 m short of
    // either end, clear of the bevel.
    builder.Box({kBox.max.x, 1.25f, center.z}, {0.012f, 0.26f, size.z - 0.2f});
    CarMaterials::Use(builder, CarFinish::Gold);
    builder.Box({kBox.max.x, 1.05f, center.z}, {0.012f, 0.06f, size.z - 0.2f});
    // What is built so far lies on the right and gets its left twin here. The parts below span or
    // sit on the centre line and would be doubled if they came earlier.
    builder.MirrorX();

    CarMaterials::Use(builder, CarFinish::Paint);
    builder.BevelledBox(center, size, 0.08f);
    CarMaterials::Use(builder, CarFinish::Plastic);
    // Slightly larger than the box, so that their faces do not coincide and flicker.
    builder.Box({0, 0.44f, center.z}, {size.x + 0.02f, 0.16f, size.z + 0.04f});
    builder.Box({0, center.y, back}, {0.015f, size.y - 0.16f, 0.01f});
    builder.Cylinder(kHub * Vec3(-1, 1, 1), kHub, 0.04f, 6);
    builder.BevelledBox(kCoupling - kForward * 0.14f, {0.1f, 0.09f, 0.4f}, 0.025f);
    CarMaterials::Use(builder, CarFinish::White);
    builder.Box({0, 0.44f, back - 0.02f}, {0.42f, 0.1f, 0.02f});
    return builder.Build();
}

CarModel::Pair<CarModel::Lamp> AddLamps(SceneObject& body, const std::string& name, CarFinish finish, float x) {
    // The name is the key of the lens, so lamps with another finish need another name.
    const Shared<Mesh>& lens = Once(name, [&] {
        MeshBuilder builder;
        CarMaterials::Use(builder, finish);
        builder.Box({}, {0.15f, 0.1f, 0.04f});
        return builder.Build();
    });
    const float z = kBox.min.z - 0.03f;
    return {CarAssembly::AddLamp(body, name + "Left", {-x, 0.44f, z}, lens, -kForward),
            CarAssembly::AddLamp(body, name + "Right", {x, 0.44f, z}, lens, -kForward)};
}

}  // namespace

CarModel BuildTrailerModel(SceneObject& parent) {
    CarModel model;
    model.paint = Once([] { return CarMaterials::NewPaint(Palette::white); });
    model.body = &parent.AddChild("Body");
    model.shell = &MeshRenderer::AddTo(model.body->AddChild("Shell"), Once([] { return ShellMesh(); }),
                                       CarMaterials::WithPaint(model.paint));
    model.tailLamps = AddLamps(*model.body, "TailLamp", CarFinish::TailLamp, 0.5f);
    model.rearIndicators = AddLamps(*model.body, "RearIndicator", CarFinish::RearIndicator, 0.66f);
    model.wheels = {CarAssembly::AddWheel(parent, "WheelL", kHub * Vec3(-1, 1, 1), 0.2f, RimStyle::Steel),
                    CarAssembly::AddWheel(parent, "WheelR", kHub, 0.2f, RimStyle::Steel)};
    model.contactShadow = &CarAssembly::AddContactShadow(parent, kBox);
    model.track = kHub.x * 2;
    model.hitch = kCoupling;
    // The bounds and hull cover the box alone; the wheels, mudguards and coupling reach beyond it.
    model.bounds = kBox;
    // The bits of `corner` choose between min and max for x, y and z: 5 gives max, min, max.
    for (int corner = 0; corner < 8; ++corner)
        model.hull.push_back(glm::mix(kBox.min, kBox.max, glm::bvec3(corner & 1, corner & 2, corner & 4)));
    return model;
}
