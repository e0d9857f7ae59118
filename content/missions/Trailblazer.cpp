/*
 * Reads a mission whose cones are given in route coordinates, checks them, and builds them as
 * loose bodies with a glowing beacon each. CheckKind, Pieces and AddToCity turn a cone's pair into
 * a place by the same sum, a pose along the route and then an offset to its right, so what is
 * checked is what gets built. A change to that sum has to be made in all three. AddToCity alone
 * then sets the pose on the ground.
 */
#include "content/missions/Trailblazer.h"

#include "content/kit/Once.h"
#include "content/kit/Palette.h"
#include "content/kit/StockMaterials.h"
#include "content/minimap/Minimap.h"
#include "content/missions/MissionLooks.h"
#include "content/missions/Missions.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Resources.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Trailblazer_MP.h"

namespace {

constexpr Color kConeColor = Color::Hex(0xff6a1a);
constexpr float kHeight = 1.7f, kRadius = 0.5f;  // m; twice a road cone, to be seen and hit at speed
// Also bounds the pairwise check in CheckKind: 500 cones make 124,750 pairs.
constexpr size_t kMostCones = 500;
constexpr float kSpacing = 2;  // m between two cones' middles: their bases are 1.6 m across

struct TrailblazerPlan : MissionFile {
    int secondsPerCone = 1;
    std::vector<Vec2> cones;  ///< m along the route, and m to the right of it, `kMostOffRoute` at most
    FIELDS(kind, mission, secondsPerCone, cones)
    MORE_RULES(
        MissionFile,
        {.field = "secondsPerCone", .unit = "s", .least = 0, .most = 600, .says = "whole seconds that each cone gives"},
        {.field = "cones",
         .unit = "m",
         .shortest = 1,
         .longest = kMostCones,
         .required = true,
         .says = "to knock over, each [m along the route, m to its right]"},
        {.field = "cones.x",
         .unit = "m",
         .least = 0,
         .most = MissionPlan::kFastest * MissionPlan::kLongestTime,
         .says = "along the route, within it"},
        {.field = "cones.y",
         .unit = "m",
         .least = -MissionPlan::kMostOffRoute,
         .most = MissionPlan::kMostOffRoute,
         .says = "to the right of the route"})

    void AddToCity() const override;

private:
    // The total if every cone is hit: 30 cones at 2 s give 60 s.
    float SecondsGiven() const override { return static_cast<float>(cones.size()) * secondsPerCone; }
    Ostrel::MissionType ReadAs() const override { return Ostrel::MissionType::Trailblazer; }
    Status CheckKind(const Polyline& route) const override;
    std::vector<std::pair<Piece, float>> Pieces(const Polyline& route) const override;
    // The file may list cones in any order, and CheckKind does not ask for rising distances.
    bool InOrder() const override { return false; }
};

Shared<Mesh> ConeMesh() {
    // Shares of the height where one band ends and the next begins. The first, at about 0.10 m,
    // lies inside the 0.12 m base plate, so no gap shows. Neighbours take their radius from the
    // same share and so meet exactly.
    constexpr std::array kBands{0.06f, 0.32f, 0.48f, 0.62f, 0.78f, 1.f};
    const auto radius = [](float share) { return Lerp(kRadius, 0.08f, share); };
    MeshBuilder mesh;
    mesh.color = kConeColor.Scaled(0.75f);
    mesh.BevelledBox(kUp * 0.06f, {1.2f, 0.12f, 1.2f}, 0.04f);
    for (size_t i = 0; i + 1 < kBands.size(); ++i) {
        mesh.color = i % 2 == 0 ? kConeColor : Palette::white;
        mesh.Cone(kUp * (kBands[i] * kHeight), kUp * (kBands[i + 1] * kHeight), radius(kBands[i]),
                  radius(kBands[i + 1]));
    }
    return mesh.Build();
}

/// A ring on the ground, a pointer above the tip, and a beam above that.
Shared<Mesh> BeaconMesh() {
    MeshBuilder mesh;
    mesh.color = kConeColor.Scaled(1.2f);
    mesh.Lathe({{1.35f, 0.06f}, {1.1f, 0.06f}}, 20);
    // Radius 0 at the lower end makes it point down at the cone: from 2.3 m, 0.6 m above the tip,
    // up to 3.1 m, where the beam starts.
    mesh.Cone(kUp * (kHeight + 0.6f), kUp * (kHeight + 1.4f), 0, 0.5f, 4);
    const auto sky = mesh.At(kUp * (kHeight + 1.4f));
    mesh.color = kConeColor.WithAlpha(0.55f);
    MissionLooks::AddBeam(mesh, 0.25f, 18, 5);
    return mesh.Build();
}

void AddCone(SceneObject& object, int seconds) {
    MeshRenderer::AddTo(object, Once([] { return ConeMesh(); }), Once([] {
                            // So that it shows by night.
                            auto material = std::make_shared<Material>(*StockMaterials::Satin());
                            // Set on a copy, since the stock material is shared and other things
                            // would glow too.
                            material->emission = kConeColor.Scaled(0.3f);
                            return material;
                        }));
    // The tip and eight points around the foot, a far simpler shape than the drawn mesh. At 0.8 m
    // its foot is wider than the drawn cone's 0.5 m, and it sets the 1.6 m that `kSpacing` must
    // exceed.
    std::vector<Vec3> hull{kUp * kHeight};
    for (Vec2 around : MeshBuilder::Circle(0.8f, 8)) hull.push_back(OnGround(around));
    object.Add<MeshCollider>().SetHull(std::move(hull));
    Body& body = object.Add<Body>();
    body.linearDamping = 0.5f;
    body.angularDamping = 0.8f;

    auto& cone = object.Add<Ostrel_MissionObjective_TrailblazerItem_MP>();
    // The beacon is a child object and the component keeps a plain pointer to it. The minimap
    // marker is put on the beacon, not on the cone itself.
    cone.beacon = &MissionLooks::AddGlow(object, "Beacon", Once([] { return BeaconMesh(); })).Object();
    ShowOnMinimap(*cone.beacon, MinimapLooks::Gate(kConeColor));
    cone.seconds = seconds;
    cone.collisionClip = Resources::Load<SoundClip>("Sounds/ConeHit");
}

}  // namespace

void TrailblazerPlan::AddToCity() const {
    SceneObject& object = AddMission<Ostrel_MissionObjective_Trailblazer_MP>(mission, Icons::bowling).Object();
    const Polyline route = mission.Route();
    for (Vec2 cone : cones) {
        // A cone of [12, -3] stands 12 m along the route and 3 m to its left, turned to face along
        // the route there.
        const Pose pose = OnTheGround(Within(Polylines::At(route, cone.x), kRight * cone.y));
        AddCone(object.AddChild("Cone", pose.position, pose.rotation), secondsPerCone);
    }
}

Status TrailblazerPlan::CheckKind(const Polyline& route) const {
    const float length = Polylines::LengthOf(route);
    for (size_t i = 0; i < cones.size(); ++i) {
        // Written as a negated range so that a NaN fails too. The field's rule allows for the
        // longest possible route; this holds the cone to the actual one.
        if (!(cones[i].x >= 0 && cones[i].x <= length))
            return Fail("'cones.{}': {} m along a route of {} m", i, cones[i].x,
                        FieldRules::Beside(length, cones[i].x));
    }
    // Cones on each other would be pushed apart by the physics at the start, at a cost that grows with their number.
    std::vector<Vec3> places;
    for (Vec2 cone : cones) places.push_back(Within(Polylines::At(route, cone.x), kRight * cone.y).position);
    // Compares places, not route distances, because a bend can bring far-apart stretches together.
    // On a straight, [10, 0] and [11, 1.5] are 1.8 m apart and fail, while [11, 2] is 2.24 m away
    // and passes. Height is ignored.
    for (size_t i = 0; i < places.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (const float apart = Distance(Flat(places[i]), Flat(places[j])); apart < kSpacing)
                return Fail("'cones.{}': {} m from 'cones.{}'; a cone stands {} m from every other at least", i,
                            FieldRules::Beside(apart, kSpacing, 1), j, kSpacing);
    return {};
}

std::vector<std::pair<MissionFile::Piece, float>> TrailblazerPlan::Pieces(const Polyline& route) const {
    std::vector<std::pair<Piece, float>> pieces;
    for (size_t i = 0; i < cones.size(); ++i)
        pieces.push_back({{fmt::format("cones.{}", i),
                           Within(Polylines::At(route, cones[i].x), kRight * cones[i].y).position, cones[i].x},
                          static_cast<float>(secondsPerCone)});
    return pieces;
}

Result<Resources::DataKind> RegisterTrailblazer(const std::string& planName, std::string_view text) {
    // The plan is read only to find errors and is then dropped; the caller gets the kind of data,
    // not the plan.
    if (const auto plan = ReadMissionFile<TrailblazerPlan>(planName, text); !plan) return Failure{plan.Error()};
    return Resources::DataOf<TrailblazerPlan>();
}
