/*
 * Builds places that act on a car when it drives in. The usual pattern is a portal and ground
 * markings in one mesh, a trigger volume, and a component on the same root as the volume. The
 * markings and the volume are sized separately, so changing what is seen does not change where the
 * effect starts. The two gates share BuildGate, which returns the object that their components
 * send cars to.
 */
#include "content/city/Shapes.h"
#include "content/props/PropMesh.h"
#include "content/props/Props.h"
#include "engine/scene/Template.h"
#include "vehicle/Scripts/Others/Motra_GasStation.h"
#include "vehicle/Scripts/Others/Motra_RepairStation.h"
#include "vehicle/Scripts/Others/Motra_SpeedLimiter.h"
#include "vehicle/Scripts/Others/Motra_SpikeStrip.h"
#include "vehicle/Scripts/Others/Motra_Teleporter.h"
#include "vehicle/Scripts/Others/Motra_TransportOnTrigger.h"

namespace {

constexpr float kLane = 7, kHeadroom = 4.2f;  // m
constexpr Color kViolet = Color::Hex(0x8a52e0), kTeal = Color::Hex(0x17a9b8);

void BuildFuelBay(SceneObject& root) {
    PropMesh mesh;
    mesh.Bay({kLane, kLane}, Palette::markingYellow);
    mesh.AddTo(root).castShadows = false;
    AddVolume(root, {kLane, 3, kLane});
    root.Add<Motra_GasStation>().refillSpeed = 8;
}

void BuildFuelStation(SceneObject& root) {
    // The bay puts its own mesh, volume and component on the root. The canopy goes on a child,
    // which keeps its mesh and solid boxes apart from them.
    BuildFuelBay(root);
    SceneObject& canopy = root.AddChild("Canopy");
    PropMesh mesh;
    mesh.Sign("FUEL", kUp * 5.1f, {kLane + 5, 1.2f, 8}, Palette::red);
    mesh.Glowing(Palette::lampLight.Scaled(0.8f)).Box(kUp * 4.47f, {kLane + 4, 0.08f, 7});
    for (float side : {-1.f, 1.f}) {
        // The islands stand at x = 4.5 to either side. Their kerbs are 1.3 wide and so begin at
        // 3.85, just clear of the bay's edge at 3.5.
        const Vec3 island(side * (kLane / 2 + 1), 0, 0);
        mesh.Painted(Palette::kerb).BevelledBox(island + kUp * 0.1f, {1.3f, 0.2f, 6}, 0.06f);
        mesh.Painted(Palette::white).BevelledBox(island + kUp * 2.3f, {0.5f, 4.4f, 0.5f}, 0.06f);
        for (float z : {-1.8f, 1.8f}) {
            const auto pump = mesh.At(island + kForward * z);
            mesh.Painted(Palette::red).BevelledBox(kUp * 1.1f, {0.6f, 1.8f, 1}, 0.08f);
            mesh.Glowing(Palette::white).Box(kUp * 1.55f, {0.64f, 0.4f, 0.7f});
            mesh.Painted(Palette::plastic).Box(kUp * 0.95f, {0.7f, 0.35f, 0.15f});
        }
        // One box covers the post and both pumps: these are 1 deep and centred 1.8 from the
        // middle, so they end at 2.3, half of 4.6.
        AddSolidBox(canopy, island + kUp * 2.f, {0.8f, 4, 4.6f});
    }
    mesh.AddTo(canopy);
}

void BuildRepairStation(SceneObject& root) {
    PropMesh mesh;
    AddPortal(root, mesh, "REPAIR", Palette::green, kLane, kHeadroom);
    mesh.Bay({kLane - 0.6f, kLane}, Palette::green);
    // The cross is an upright bar and two arms. An arm is 1.2 wide around x = 1.1 and so starts at
    // 0.5, the bar's edge, which avoids overlapping paint.
    Shapes::Patch(mesh.Marked(Palette::markingWhite), {}, {1, 3.4f});
    for (float x : {-1.1f, 1.1f}) Shapes::Patch(mesh.Marked(Palette::markingWhite), kRight * x, {1.2f, 1});
    mesh.AddTo(root);
    // Just the middle 2 m of the bay trigger the repair, although the marking is 7 m long.
    AddVolume(root, {kLane, 3, 2});
    root.Add<Motra_RepairStation>();
}

void BuildSpeedLimiter(SceneObject& root) {
    constexpr float kLength = 20;
    PropMesh mesh;
    AddPortal(root, mesh, "SLOW", Palette::orange, kLane, kHeadroom);
    mesh.Bay({kLane - 0.6f, kLength}, Palette::orange);
    // With a length of 20 the bars run from -9 to 9, so the first and last are equally far from
    // the ends.
    for (float z = 1 - kLength / 2; z < kLength / 2; z += 1.5f)
        Shapes::Patch(mesh.Marked(Palette::markingYellow), kForward * z, {kLane - 1.6f, 0.45f});
    mesh.AddTo(root);
    AddVolume(root, {kLane, 3, kLength});
    root.Add<Motra_SpeedLimiter>();
}

void BuildSpikeStrip(SceneObject& root) {
    PropMesh mesh;
    AddPortal(root, mesh, "SPIKES", Palette::darkSteel, kLane, kHeadroom);
    for (float z : {-0.35f, 0.f, 0.35f}) {
        mesh.StripedBar({0, 0.02f, z}, {kLane - 0.4f, 0.04f, 0.24f});
        // The spikes stand on the bars' top at 0.04. Their undersides are hidden there and the
        // tips have no radius, so the cones need no ends.
        for (float x = 0.4f - kLane / 2; x < kLane / 2 - 0.3f; x += 0.25f)
            mesh.Painted(Palette::chrome).Cone({x, 0.04f, z}, {x, 0.2f, z}, 0.04f, 0, 4, MeshBuilder::Ends::Open);
    }
    mesh.AddTo(root);
    // Longer than it looks, so that no wheel of a fast car steps over it.
    AddVolume(root, {kLane - 0.4f, 1, 1.6f});
    root.Add<Motra_SpikeStrip>();
}

/// Gives the destination.
SceneObject& BuildGate(SceneObject& root, std::string_view text, Color color) {
    PropMesh mesh;
    AddPortal(root, mesh, text, color, kLane, kHeadroom);
    mesh.AddTo(root);

    MeshBuilder veil;
    Shapes::Panel(veil, kUp * (kHeadroom / 2), {kLane + 0.2f, kHeadroom});
    // The pane's lower edge lies exactly at y = 0, so its vertices get 0.75 and the upper ones
    // 0.15, and the veil thins out upwards. If the pane were raised, all of it would get 0.15.
    veil.EditVertices([](MeshBuilder::Vertex& vertex) { vertex.color.a = vertex.position.y > 0 ? 0.15f : 0.75f; });
    const Shared<Material> light = Material::Make(color.Scaled(1.4f));
    light->blend = Material::Blend::Transparent;
    // Two-sided, so that the veil also shows from behind the gate.
    light->unlit = light->twoSided = true;
    MeshRenderer::AddTo(root.AddChild("Veil"), veil.Build(), light).castShadows = false;

    AddVolume(root, {kLane, kHeadroom, 0.5f});
    // The destination is a child, 20 m along the gate's own +z, so it moves and turns with the
    // gate.
    return root.AddChild("Destination", kForward * 20.f);
}

void BuildTeleporter(SceneObject& root) {
    root.Add<Motra_Teleporter>().spawnPoint = &BuildGate(root, "TO START", kViolet);
}

void BuildShortcut(SceneObject& root) {
    auto& transport = root.Add<Motra_TransportOnTrigger>();
    transport.transportToHere = &BuildGate(root, "SHORTCUT", kTeal);
    transport.resetVelocity = transport.resetRotation = false;
}

}  // namespace

void Props::RegisterStations() {
    Template::Register("Props/FuelBay", BuildFuelBay);
    Template::Register("Props/FuelStation", BuildFuelStation);
    Template::Register("Props/RepairStation", BuildRepairStation);
    Template::Register("Props/SpeedLimiter", BuildSpeedLimiter);
    Template::Register("Props/SpikeStrip", BuildSpikeStrip);
    Template::Register("Props/Teleporter", BuildTeleporter);
    Template::Register("Props/Shortcut", BuildShortcut);
}
