/*
 * Builds the extras that can be put on a car: a spoiler shaped to the model it sits on, and a
 * siren of two beacons on a bar. Each builder adds child objects to the given parent and takes its
 * mesh from `Once`, under a key made of whatever the shape depends on. A new dimension that varies
 * must therefore go into the key as well, or cars would share the wrong mesh.
 */
#include "content/cars/CarAssembly.h"
#include "content/cars/CarMaterials.h"
#include "content/cars/CarMeshes.h"
#include "content/kit/Once.h"
#include "content/kit/Palette.h"
#include "content/kit/StockMaterials.h"

namespace {

// One spoiler style. The span is not here, since it comes from the car.
struct Wing {
    float height, chord, pitch;  ///< m above the surface, m, degrees
    float droop;                 ///< the share of its height that its tips lose
    CarFinish finish;
    bool legs, endPlates;
};

// Indexed by style. The first lies on the lid without legs, and its droop of 1.1 takes the tips
// just below the surface: 0.05 - 0.05 * 1.1 = -0.005 m.
constexpr std::array<Wing, kSpoilerStyles> kWings{{{0.05f, 0.24f, 30, 1.1f, CarFinish::Paint, false, false},
                                                   {0.16f, 0.27f, 14, 0.35f, CarFinish::Paint, true, false},
                                                   {0.29f, 0.33f, 16, 0, CarFinish::Black, true, true}}};

/// A plate in the plane of constant x, from (z, y) points.
void AddFin(MeshBuilder& builder, float x, float thickness, const MeshBuilder::Outline& outline) {
    // Two copies of the outline, `thickness` apart along x, which the loft joins into a plate.
    std::vector<MeshBuilder::Points> sides(2);
    for (Vec2 point : outline)
        for (int side : {0, 1}) sides[side].push_back({x + thickness * side, point.y, point.x});
    builder.Loft(sides);
}

// Models only the half from the centre line to the right tip, and mirrors it at the end. The legs
// reach 3 cm below the droop of the lid, so that no gap shows under them.
Shared<Mesh> SpoilerMesh(const CarMeshes& car, const Wing& wing) {
    const float span = car.spoilerHalfSpan * (wing.legs ? 1 : 0.88f), top = wing.height,
                foot = -car.spoilerDroop - 0.03f;
    // In units of the chord, as (z, y), with the front edge at 0.5.
    const MeshBuilder::Outline aerofoil{{0.5f, 0},      {0.38f, 0.08f},  {0, 0.08f},
                                        {-0.5f, 0.09f}, {-0.5f, -0.01f}, {0.2f, -0.1f}};
    std::vector<MeshBuilder::Points> ribs;
    for (float share : {0.f, 0.4f, 0.75f, 1.f}) {
        // The droop grows with the square of the way to the tip, so the middle stays nearly level.
        // The tips also move forward, by 7 cm times the droop.
        const Vec3 center(span * share, top - top * wing.droop * Square(share),
                          0.07f * wing.droop * Square(share) - 0.04f);
        ribs.emplace_back();
        for (Vec2 point : aerofoil)
            ribs.back().push_back(center + FromEuler(wing.pitch, 0, 0) * Vec3(0, point.y, point.x) * wing.chord);
    }
    MeshBuilder builder;
    CarMaterials::Use(builder, wing.finish);
    builder.Loft(ribs);
    CarMaterials::Use(builder, CarFinish::Paint);
    if (wing.endPlates)
        AddFin(builder, span, 0.012f,
               {{0.14f, top - 0.07f}, {0.1f, top + 0.02f}, {-0.24f, top + 0.09f}, {-0.2f, top - 0.07f}});
    CarMaterials::Use(builder, CarFinish::Black);
    // The wing's height where the legs stand, at 0.6 of the span, since 0.6 squared is 0.36. The
    // second style gives 0.16 * (1 - 0.35 * 0.36) = 0.14 m.
    const float under = top * (1 - wing.droop * 0.36f);
    if (wing.legs)
        AddFin(builder, span * 0.6f, 0.02f, {{0.14f, foot}, {0.02f, under - 0.01f}, {-0.08f, under}, {0, foot}});
    builder.MirrorX();
    return builder.Build();
}

Shared<Mesh> SirenBaseMesh(int style) {
    MeshBuilder builder;
    builder.color = Palette::plastic;
    builder.Box({0.4f, 0, 0}, {0.06f, 0.09f, 0.18f});
    // Mirrors the foot alone. The parts added below lie across the centre and would be doubled.
    builder.MirrorX();
    builder.Box({0, 0.045f, 0}, {style == 0 ? 1.1f : 0.9f, 0.03f, 0.22f});
    builder.color = Palette::chrome;
    builder.Box({0, 0.095f, 0}, {0.18f, 0.07f, 0.2f});
    return builder.Build();
}

Shared<Mesh> BeaconMesh(int style, Color color) {
    MeshBuilder builder;
    builder.color = color;
    if (style == 0)
        builder.BevelledBox({}, {0.46f, 0.09f, 0.22f}, 0.025f);
    else
        builder.Lathe({{0.095f, -0.045f}, {0.085f, 0.07f}, {0.055f, 0.11f}, {0, 0.12f}}, 10);
    return builder.Build();
}

}  // namespace

// The key holds the model too, because span and droop differ from car to car. A style outside
// `kWings` throws when its mesh is first built.
MeshRenderer& BuildSpoiler(SceneObject& parent, const std::string& model, int style) {
    const CarMeshes& car = CarMeshes::Of(model);
    const std::string name = "Spoiler" + std::to_string(style);
    return MeshRenderer::AddTo(parent.AddChild(name, car.measurements.spoiler),
                               Once(model + name, [&] { return SpoilerMesh(car, kWings.at(style)); }),
                               CarMaterials::WithPaint(car.measurements.paint));
}

// The beacons' keys add the name to the style, as the colour is part of the mesh.
CarModel::Pair<CarModel::Lamp> BuildSiren(SceneObject& parent, int style) {
    const std::string key = std::to_string(style);
    MeshRenderer::AddTo(parent.AddChild("Base"), Once(key, [&] { return SirenBaseMesh(style); }),
                        StockMaterials::Satin());
    const auto addBeacon = [&](const std::string& name, float x, Color color) {
        return CarAssembly::AddLamp(parent, name, {x, 0.1f, 0},
                                    Once(key + name, [&] { return BeaconMesh(style, color); }), kUp);
    };
    return {addBeacon("Red", -0.32f, Palette::red), addBeacon("Blue", 0.32f, Palette::blue)};
}
