/*
 * Builds the template of a traffic signal and stands a copy of it at each arm of the junctions
 * that have lights. BuildTrafficLight gives the root its frame mesh, a collider for the pole and a
 * light component, which is handed one renderer per colour and a trigger box. AddTrafficLights
 * later instantiates the template and poses, sizes and times each copy from its arm and the
 * traffic plan. It reads the light and its trigger box from the copy, so both must be on the
 * template. The frame and the lenses take their places from the same table of heads, which keeps
 * them aligned.
 */
#include "content/traffic/TrafficLights.h"

#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "content/kit/StockMaterials.h"
#include "content/traffic/TrafficPlan.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "traffic/Data/Flox_AssetPaths.h"
#include "traffic/Scripts/Flox_TrafficLight.h"

namespace {

constexpr float kPoleHeight = 6.3f, kPoleRadius = 0.12f;
constexpr float kLensRadius = 0.19f, kLensPitch = 0.47f, kHeadDepth = 0.3f;
constexpr float kDrawDistance = 260;

/// The middle of each head, and its size.
constexpr std::pair<Vec3, float> kHeads[] = {{{5.2f, 6, 0.25f}, 1}, {{0, 2.9f, 0.25f}, 0.8f}};

/// 0 is red, at the top.
Vec3 LensPlace(int row) { return {0, (1 - row) * kLensPitch, kHeadDepth / 2}; }

/// Keeps the sun off a lens: the upper half of a tube, seen from both sides.
void AddVisor(MeshBuilder& mesh, Vec3 lens) {
    constexpr int kSides = 5;
    const auto rim = [&](int i, bool front) {
        // The angle runs over the top from +x to -x, so the five strips need six rims, 0 to
        // kSides.
        const float angle = kPi * i / kSides;
        const Vec2 round = Vec2(std::cos(angle), std::sin(angle)) * (kLensRadius + 0.02f);
        // The hood sticks out 0.08 at its sides and 0.08 + 0.14 = 0.22 at the top.
        return lens + Vec3(round, front ? 0.08f + 0.14f * std::sin(angle) : 0);
    };
    for (int i = 0; i < kSides; ++i) {
        mesh.Quad(rim(i, false), rim(i, true), rim(i + 1, true), rim(i + 1, false));
        // The same corners in reverse order make the inner face.
        mesh.Quad(rim(i + 1, false), rim(i + 1, true), rim(i, true), rim(i, false));
    }
}

// Draws round the origin; the caller's scope moves and scales it to its place.
void AddHead(MeshBuilder& mesh) {
    mesh.color = Palette::markingYellow;
    // Larger but thinner than the plastic board on the same centre, so it shows only as a border.
    mesh.Box({0, 0, -0.04f}, {0.82f, 1.8f, 0.03f});
    mesh.color = Palette::plastic;
    mesh.Box({0, 0, -0.04f}, {0.72f, 1.7f, 0.05f});
    mesh.BevelledBox({}, {0.52f, 1.5f, kHeadDepth}, 0.05f);
    for (int row = 0; row < 3; ++row) AddVisor(mesh, LensPlace(row));
}

Shared<Mesh> FrameMesh() {
    MeshBuilder mesh;
    mesh.color = Palette::darkSteel;
    mesh.smoothAngle = 70;
    mesh.Cone({}, kUp * 0.9f, 0.2f, 0.15f, 8);
    mesh.Cone(kUp * 0.9f, kUp * kPoleHeight, kPoleRadius, 0.09f, 8);
    // The mast ends 0.2 beyond the middle of the far head, at x = 5.4.
    const Vec3 tip(kHeads[0].first.x + 0.2f, kHeads[0].first.y, 0);
    mesh.Cone(kUp * tip.y, tip, 0.08f, 0.05f, 6);
    mesh.Cylinder(kUp * (tip.y - 1.1f), {2, tip.y, 0}, 0.04f, 6);
    mesh.smoothAngle = 40;
    for (const auto& [place, size] : kHeads) {
        const auto scope = mesh.At(place, {}, Vec3(size));
        AddHead(mesh);
    }
    return mesh.Build();
}

/// One colour's lenses of both heads.
MeshRenderer* AddLenses(SceneObject& root, std::string name, int row, Color tint) {
    // The same places and scales as in FrameMesh, so that the lenses sit in their housings.
    MeshBuilder mesh;
    for (const auto& [place, size] : kHeads) {
        const auto scope = mesh.At(place, {}, Vec3(size));
        mesh.Cone(LensPlace(row), LensPlace(row) + kForward * 0.05f, kLensRadius, kLensRadius * 0.7f, 12);
    }
    MeshRenderer& lenses =
        MeshRenderer::AddTo(root.AddChild(std::move(name)), mesh.Build(), Material::Make(tint.Scaled(0.22f)));
    lenses.castShadows = false;
    return &lenses;
}

void AddStopBox(Flox_TrafficLight& light) {
    // On a child of its own, so that PlaceStopBox can pose it without moving the pole.
    light.triggerCollider = &light.Object().AddChild("Stop box").Add<BoxCollider>();
    light.triggerCollider->SetTrigger(true);
}

/// Cars halt a ray's length short of the box, so it stands beyond the line.
void PlaceStopBox(BoxCollider& box, const RoadGraph::Arm& arm) {
    // With a ray of 3 m the box stands 3 - 1.5 = 1.5 m past the stop line.
    box.Object().SetPose(Within(arm.stopLine, {0, 0, TrafficPlan::Get().driver.rayLength - 1.5f}));
    box.SetSize({arm.stopLineWidth - 1, 6, 0.4f});
}

/// Each phase has a cycle of its own, half a turn from the other's: an opposed light would have no yellow.
void SetCycle(Flox_TrafficLight& light, float shareOfCycle) {
    // With the plan's defaults a cycle is 2 * (15 + 3 + 2) = 40 s, and red lasts 40 - 15 - 3 = 22
    // s: the other phase's 18 s of green and yellow, with 2 s of red for all on either side.
    const TrafficPlan::Signals& times = TrafficPlan::Get().signals;
    const float cycle = 2 * (times.green + times.yellow + times.allRed);
    light.greenTimer = times.green;
    light.yellowTimer = times.yellow;
    light.redTimer = cycle - times.green - times.yellow;
    // The share can exceed 1, so it is wrapped: 0.7 + 0.5 becomes 0.2, or 8 s into a cycle of 40.
    light.timer = Wrap(shareOfCycle, 1) * cycle;
}

}  // namespace

void BuildTrafficLight(SceneObject& root) {
    MeshRenderer::AddTo(root, FrameMesh(), StockMaterials::Satin());
    CapsuleCollider& pole = root.Add<CapsuleCollider>();
    pole.SetRadius(kPoleRadius);
    pole.SetHeight(kPoleHeight);
    pole.SetCenter(kUp * kPoleHeight / 2.f);

    Flox_TrafficLight& light = root.Add<Flox_TrafficLight>();
    light.redLight = AddLenses(root, "Red", 0, Palette::red);
    light.yellowLight = AddLenses(root, "Yellow", 1, Palette::amber);
    light.greenLight = AddLenses(root, "Green", 2, Palette::green);
    AddStopBox(light);
    // Comes after the lenses are added, so that it reaches them as well as the frame.
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        renderer->isStatic = true;
        renderer->drawDistance = kDrawDistance;
    }
}

void AddTrafficLights(const RoadGraph& graph) {
    SceneObject& holder = SceneObject::Create("Traffic lights");
    RandomSource random;
    for (const RoadGraph::Junction& junction : graph.junctions) {
        if (!junction.hasLights) continue;
        // One start for the whole junction keeps its arms in step, while other junctions draw
        // their own.
        const float start = random.Value();
        for (const RoadGraph::Arm& arm : junction.arms) {
            SceneObject& object = Flox_AssetPaths::Instance()->trafficLight->Instantiate({&holder, arm.signalPole});
            Flox_TrafficLight& light = *object.Get<Flox_TrafficLight>();
            PlaceStopBox(*light.triggerCollider, arm);
            SetCycle(light, start + arm.phase / 2.f);
        }
    }
}
