/*
 * Turns a checkpoint mission's file into arches along its route. `CheckpointPlan` holds the gates
 * as written, and its field rules bound each number. The overrides `SecondsGiven`, `CheckKind` and
 * `Pieces` hand the gates to the checks that all mission files share, and `AddToCity` then builds
 * them with `AddGate`. Checking and building both project a gate's place onto the route with
 * `NearestAlong`, so the place that was checked is the place where the arch stands.
 */
#include "content/missions/Checkpoints.h"

#include "content/kit/Once.h"
#include "content/kit/Palette.h"
#include "content/kit/StockMaterials.h"
#include "content/minimap/Minimap.h"
#include "content/missions/MissionLooks.h"
#include "content/missions/Missions.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Resources.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Checkpoint_MP.h"

namespace {

constexpr Color kGateColor = Color::Hex(0xff3d9e), kLastGateColor = Color::Hex(0x3ff08c);
constexpr float kMargin = 1.5f;  // m beside an arch that still count as through it
constexpr size_t kMostGates = 200;
/// m from the gate before: a car that has just entered one is not yet in the next, whose trigger is as deep (2 m).
constexpr float kSpacing = 5;

struct CheckpointPlan : MissionFile {
    struct Gate {
        Vec2 place;        ///< it stands at the nearest point of the route, `kMostOffRoute` away at most
        float width = 12;  ///< m
        float height = 7;  ///< m
        int seconds = 4;   ///< that it gives
        FIELDS(place, width, height, seconds)
        RULES({.field = "place",
               .unit = "m",
               .least = 0,
               .most = MissionPlan::kFarthest,
               .required = true,
               .says = "(x, z); it stands at the nearest point of the route, 20 m off it at most"},
              {.field = "width", .unit = "m", .least = 5, .most = 40, .says = "inside the arch, which a car passes"},
              {.field = "height", .unit = "m", .least = 4, .most = 30, .says = "inside the arch"},
              {.field = "seconds", .unit = "s", .least = 0, .most = 600, .says = "whole seconds that it gives"})
    };

    std::vector<Gate> gates;
    FIELDS(kind, mission, gates)
    MORE_RULES(MissionFile, {.field = "gates",
                             .shortest = 1,
                             .longest = kMostGates,
                             .required = true,
                             .says = "to drive through, in order, each as below"})

    void AddToCity() const override;

private:
    float SecondsGiven() const override;
    Ostrel::MissionType ReadAs() const override { return Ostrel::MissionType::Checkpoint; }
    Status CheckKind(const Polyline& route) const override;
    std::vector<std::pair<Piece, float>> Pieces(const Polyline& route) const override;
};

/// From foot to foot, with chamfered shoulders.
Polyline ArchLine(float width, float height) {
    // For 12 by 7 m the points are (-6, 0), (-6, 5.4), (-4.4, 7), (4.4, 7), (6, 5.4) and (6, 0).
    // Points 1 and 4 are the tops of the posts, and `BeaconMesh` counts on those places in the
    // list. The narrowest gate, 5 m, still keeps 1.8 m of level top.
    const float x = width / 2, cut = 1.6f;
    return {{-x, 0, 0},           {-x, height - cut, 0}, {cut - x, height, 0},
            {x - cut, height, 0}, {x, height - cut, 0},  {x, 0, 0}};
}

Shared<Mesh> FrameMesh(float width, float height) {
    MeshBuilder mesh;
    mesh.color = Palette::darkSteel;
    // The frame follows the beacon's arch 0.45 m outside it, so the opening that the plan asks for
    // stays clear of steel.
    const Polyline arch = ArchLine(width + 0.9f, height + 0.45f);
    for (size_t i = 0; i + 1 < arch.size(); ++i) mesh.Cylinder(arch[i], arch[i + 1], 0.24f, 6);
    for (Vec3 foot : {arch.front(), arch.back()}) mesh.BevelledBox(foot + kUp * 0.25f, {0.9f, 0.5f, 1.4f}, 0.1f);
    return mesh.Build();
}

/// Section 0 is the solid tubes, 1 the see-through curtain and beam.
Shared<Mesh> BeaconMesh(float width, float height, Color color) {
    MeshBuilder mesh;
    mesh.color = color.Scaled(1.1f);
    const Polyline arch = ArchLine(width, height);
    for (size_t i = 0; i + 1 < arch.size(); ++i) {
        mesh.Cylinder(arch[i], arch[i + 1], 0.3f, 8);
        // A ball closes the gap where two tubes meet at an angle. The first foot has no joint, so
        // it is skipped.
        if (i > 0) mesh.Sphere(arch[i], 0.3f, 8);
    }
    // Two chevrons over the middle, pointing down through it.
    for (float y : {height + 1.3f, height + 2.4f})
        for (float side : {-1.f, 1.f}) mesh.Cylinder({0, y, 0}, {side * 1.5f, y + 1.1f, 0}, 0.24f, 6);

    // From here on the triangles belong to the second section, which `AddGate` gives the second
    // material.
    mesh.section = 1;
    mesh.color = color.WithAlpha(0.25f);
    // Taken before the curtain is added, so that the fade below leaves the solid tubes as they
    // are.
    const size_t curtain = mesh.TriangleCount();
    mesh.Quad(arch[0], arch[1], arch[4], arch[5]);
    // The comparison counts as 1 or 0: the two lower corners keep their opacity and the two upper
    // ones, at 5.4 m for a 7 m arch, lose it. The curtain fades out between them.
    mesh.EditVertices([](MeshBuilder::Vertex& vertex) { vertex.color.a *= vertex.position.y < 1; }, curtain);
    // The upper chevron ends 3.5 m above the arch, so a beam from 4 m clears it. The shift has to
    // stay in force until `AddBeam` has run, which reads its foot from it.
    const auto sky = mesh.At(kUp * (height + 4));
    mesh.color = color.WithAlpha(0.5f);
    MissionLooks::AddBeam(mesh, 0.6f, 60, 6);
    return mesh.Build();
}

void AddGate(SceneObject& object, const CheckpointPlan::Gate& plan, bool last) {
    auto& trigger = object.Add<BoxCollider>();
    // A gate of 12 by 7 m gets a trigger of 15 by 8.5 m. Its centre is raised by half that height,
    // 4.25 m, so it starts at the ground.
    trigger.SetSize({plan.width + 2 * kMargin, plan.height + kMargin, 2});
    trigger.SetCenter(kUp * (trigger.Size().y / 2));
    trigger.SetTrigger(true);

    const Color color = last ? kLastGateColor : kGateColor;
    // The key names everything that the meshes depend on; the colour follows from `last`. Anything
    // else that shapes a mesh has to join the key, or gates that differ in it would share one.
    const std::string size = fmt::format("{} {} {}", plan.width, plan.height, last);
    MeshRenderer::AddTo(object, Once(size, [&] { return FrameMesh(plan.width, plan.height); }),
                        StockMaterials::Satin());
    MeshRenderer& beacon =
        MissionLooks::AddGlow(object, "Beacon", Once(size, [&] { return BeaconMesh(plan.width, plan.height, color); }));
    // In the order of the beacon's sections: the tubes first, then the curtain and the beam.
    beacon.materials = {StockMaterials::Glow(), MissionLooks::Light()};
    ShowOnMinimap(beacon.Object(), MinimapLooks::Gate(color));

    auto& gate = object.Add<Ostrel_MissionObjective_CheckpointItem_MP>();
    gate.beacon = &beacon.Object();
    gate.addSeconds = plan.seconds;
    gate.passClip = Resources::Load<SoundClip>("Sounds/Checkpoint");
}

}  // namespace

void CheckpointPlan::AddToCity() const {
    SceneObject& object = AddMission<Ostrel_MissionObjective_Checkpoint_MP>(mission, Icons::timer).Object();
    const Polyline route = mission.Route();
    for (const Gate& gate : gates) {
        // The file's place only picks a point of the route; the arch takes its position and its
        // heading from the route itself.
        const Pose pose = Polylines::At(route, Polylines::NearestAlong(route, OnGround(gate.place)));
        // The last gate is known by its address, which works only while the loop goes by
        // reference: a copy would never match.
        AddGate(object.AddChild("Gate", pose.position, pose.rotation), gate, &gate == &gates.back());
    }
}

// Counts the last gate too, so three gates of 4 s give 12 s. `Check` adds the sum to the mission's
// own time for its limits on time and length.
float CheckpointPlan::SecondsGiven() const {
    float seconds = 0;
    for (const Gate& gate : gates) seconds += static_cast<float>(gate.seconds);
    return seconds;
}

Status CheckpointPlan::CheckKind(const Polyline& route) const {
    for (size_t i = 0; i < gates.size(); ++i) {
        const Vec2 place = gates[i].place;
        // Written as a negation so that a distance that is not a number is refused as well.
        if (const float off = Polylines::DistanceTo(route, OnGround(place)); !(off <= MissionPlan::kMostOffRoute))
            return Fail("'gates.{}.place': ({}, {}) is {} m off the route; a gate stands on it, {} m off at most", i,
                        place.x, place.y, FieldRules::Beside(off, MissionPlan::kMostOffRoute),
                        MissionPlan::kMostOffRoute);
        // The next gate opens as the last is passed: in the same place, a car already in it would never enter it.
        if (i > 0)
            if (const float apart = Distance(place, gates[i - 1].place); apart < kSpacing)
                return Fail(
                    "'gates.{}.place': ({}, {}) is {} m from the gate before it; a gate stands {} m from "
                    "the one before it at least",
                    i, place.x, place.y, FieldRules::Beside(apart, kSpacing, 1), kSpacing);
    }
    return {};
}

// Names each gate by its path in the file, such as `gates.2.place`, for the messages of
// `CheckCourse`. They stay in the file's order, and each carries the seconds that passing it adds.
std::vector<std::pair<MissionFile::Piece, float>> CheckpointPlan::Pieces(const Polyline& route) const {
    std::vector<std::pair<Piece, float>> pieces;
    for (size_t i = 0; i < gates.size(); ++i) {
        const float along = Polylines::NearestAlong(route, OnGround(gates[i].place));
        pieces.push_back({{fmt::format("gates.{}.place", i), Polylines::At(route, along).position, along},
                          static_cast<float>(gates[i].seconds)});
    }
    return pieces;
}

Result<Resources::DataKind> RegisterCheckpoints(const std::string& planName, std::string_view text) {
    // The plan read here serves only to find mistakes and is dropped; what goes back is the type
    // that the file is to be loaded as.
    if (const auto plan = ReadMissionFile<CheckpointPlan>(planName, text); !plan) return Failure{plan.Error()};
    return Resources::DataOf<CheckpointPlan>();
}
