/*
 * Turns five builder functions into named templates for objects that a car can knock about. A
 * builder draws its shape into a local PropMesh with y = 0 as the ground, gives the root a
 * collider that is simpler than the drawing, and ends in MakeLoose. That last step attaches the
 * mesh and makes the root a damped body of the given mass. Nothing is built at registration, as
 * only the function is handed over.
 */
#include "content/props/PropMesh.h"
#include "content/props/Props.h"
#include "engine/physics/Body.h"
#include "engine/scene/Template.h"
#include "vehicle/Scripts/Others/Motra_Prop.h"

namespace {

void MakeLoose(SceneObject& root, const PropMesh& mesh, float mass) {
    mesh.AddTo(root).drawDistance = 160;
    Body& body = root.Add<Body>();
    body.mass = mass;
    body.linearDamping = 0.2f;
    body.angularDamping = 0.8f;
    body.maxAngularSpeed = 14;
    root.Add<Motra_Prop>().destroyAfterCollision = 15;
}

// Scales one unit circle to both radii, so the hull is a straight-sided drum or a tapered one,
// from y = 0 up to `height`.
void AddRoundHull(SceneObject& root, float bottomRadius, float topRadius, float height) {
    std::vector<Vec3> points;
    for (Vec2 around : MeshBuilder::Circle(1, 8)) {
        points.push_back({around.x * bottomRadius, 0, around.y * bottomRadius});
        points.push_back({around.x * topRadius, height, around.y * topRadius});
    }
    root.Add<MeshCollider>().SetHull(std::move(points));
}

void BuildCone(SceneObject& root) {
    constexpr float kHeight = 0.8f;
    const auto radius = [](float y) { return Lerp(0.19f, 0.035f, y / kHeight); };
    PropMesh mesh;
    mesh.Painted(Palette::rubber).BevelledBox(kUp * 0.025f, {0.48f, 0.05f, 0.48f}, 0.02f);
    // Six heights bound five bands, and even ones are orange, so both the lowest and the top band
    // are. The first starts at 0.05, the top of the base slab. At 0.4, halfway up, the radius is
    // 0.1125.
    constexpr std::array kBands{0.05f, 0.28f, 0.4f, 0.5f, 0.62f, kHeight};
    for (size_t i = 0; i + 1 < kBands.size(); ++i)
        mesh.Painted(i % 2 == 0 ? Palette::orange : Palette::white)
            .Cone(kUp * kBands[i], kUp * kBands[i + 1], radius(kBands[i]), radius(kBands[i + 1]), 10);
    AddRoundHull(root, 0.26f, 0.05f, kHeight);
    MakeLoose(root, mesh, 4);
}

void BuildBarrel(SceneObject& root) {
    PropMesh mesh;
    mesh.Painted(Palette::blue).Cylinder({}, kUp * 0.94f, 0.31f, 14);
    // The 4 mm of extra radius keep the white band clear of the blue wall. Its ends at 0.33 and
    // 0.63 lie within the hoops at 0.3 to 0.34 and 0.62 to 0.66, so they can stay open.
    mesh.Painted(Palette::white).Cylinder(kUp * 0.33f, kUp * 0.63f, 0.314f, 14, MeshBuilder::Ends::Open);
    for (float y : {0.f, 0.3f, 0.62f, 0.92f})
        mesh.Painted(Palette::blue.Scaled(0.7f))
            .Lathe({{0.29f, y}, {0.33f, y}, {0.33f, y + 0.04f}, {0.29f, y + 0.04f}, {0.29f, y}}, 14);
    mesh.Painted(Palette::steel).Cylinder({0.17f, 0.94f, 0}, {0.17f, 0.96f, 0}, 0.04f, 6);
    AddRoundHull(root, 0.33f, 0.33f, 0.96f);
    MakeLoose(root, mesh, 22);
}

void BuildCrate(SceneObject& root) {
    // kEdge is 0.395, the middle of a batten whose outer face is flush with the crate's side at
    // 0.45.
    constexpr float kSize = 0.9f, kBatten = 0.11f, kEdge = (kSize - kBatten) / 2;
    const Vec3 middle = kUp * (kSize / 2);
    PropMesh mesh;
    mesh.Painted(Palette::wood.Scaled(1.2f)).Box(middle, Vec3(kSize - 0.06f));
    mesh.Painted(Palette::wood.Scaled(0.85f));
    // Each quarter turn adds one upright and the two rails of one face, so no corner is drawn
    // twice. The frames from At are held in variables because the boxes after them are placed
    // relative to them.
    for (float yaw : {0.f, 90.f, 180.f, 270.f}) {
        const auto side = mesh.At(middle, FromEuler(0, yaw, 0));
        mesh.Box({kEdge, 0, kEdge}, {kBatten, kSize, kBatten});
        for (float y : {-kEdge, kEdge}) mesh.Box({0, y, kEdge}, {kSize - 2 * kBatten, kBatten, kBatten});
        const auto brace = mesh.At(kForward * (kSize / 2 - 0.03f), FromEuler(0, 0, 45));
        mesh.Box({}, {kSize * 1.15f, kBatten, 0.04f});
    }
    AddSolidBox(root, middle, Vec3(kSize));
    MakeLoose(root, mesh, 18);
}

void BuildTyres(SceneObject& root) {
    constexpr float kWidth = 0.24f;
    PropMesh mesh;
    for (int i = 0; i < 4; ++i) {
        const auto tyre = mesh.At({i % 2 * 0.03f, i * kWidth, 0});
        mesh.Painted(i % 2 == 0 ? Palette::rubber
                     : i == 1   ? Palette::white
                                : Palette::red)
            .Lathe({{0.2f, 0}, {0.32f, 0}, {0.37f, 0.06f}, {0.37f, 0.18f}, {0.32f, kWidth}, {0.2f, kWidth}, {0.2f, 0}});
    }
    // The stack is a single body under one hull, so its tyres never come apart.
    AddRoundHull(root, 0.37f, 0.37f, 4 * kWidth);
    MakeLoose(root, mesh, 28);
}

void BuildBarrier(SceneObject& root) {
    PropMesh mesh;
    for (float y : {0.5f, 0.92f}) mesh.StripedBar(kUp * y, {2.2f, 0.24f, 0.09f}, Palette::red, Palette::white);
    for (float x : {-0.9f, 0.9f}) {
        mesh.Painted(Palette::steel).Box({x, 0.55f, 0}, {0.06f, 1.1f, 0.06f});
        mesh.Painted(Palette::rubber).BevelledBox({x, 0.05f, 0}, {0.2f, 0.1f, 0.6f}, 0.03f);
        mesh.Glowing(Palette::amber).Cylinder({x, 1.17f, -0.04f}, {x, 1.17f, 0.04f}, 0.09f, 10);
    }
    AddSolidBox(root, kUp * 0.55f, {2.2f, 1.1f, 0.4f});
    MakeLoose(root, mesh, 14);
}

}  // namespace

void Props::RegisterLoose() {
    Template::Register("Props/Cone", BuildCone);
    Template::Register("Props/Barrel", BuildBarrel);
    Template::Register("Props/Crate", BuildCrate);
    Template::Register("Props/Tyres", BuildTyres);
    Template::Register("Props/Barrier", BuildBarrier);
}
