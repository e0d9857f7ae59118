#include "content/missions/Missions.h"

#include <map>

#include "content/city/CityLayout.h"
#include "content/city/CitySites.h"
#include "content/minimap/Minimap.h"
#include "content/missions/Checkpoints.h"
#include "content/missions/MissionLooks.h"
#include "content/missions/Pursuit.h"
#include "content/missions/Race.h"
#include "content/missions/Trailblazer.h"
#include "engine/audio/SoundClip.h"
#include "engine/physics/Terrain.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/storage/Json.h"
#include "engine/storage/Resources.h"
#include "game/Scripts/Markers/Ostrel_Marker_MultiplayerMission.h"
#include "game/Scripts/Missions/Ostrel_MissionObjectivePosition.h"
#include "online/client/NetView.h"

namespace {

/// Two by two; it fits the narrowest street.
constexpr Vec3 kSlots[] = {{-2.2f, 0, 0}, {2.2f, 0, 0}, {-2.2f, 0, -8}, {2.2f, 0, -8}};

SceneObject& AddUnder(std::string_view registry, const std::string& name, const Pose& pose = {}) {
    return Scenes::FindByPath(registry)->AddChild(name, pose.position, pose.rotation);
}

Ostrel_MissionObjectivePosition& AddStart(const MissionPlan& plan) {
    auto& start = AddUnder("Ostrel_MissionObjectivePositionsManager", plan.name, plan.Start())
                      .Add<Ostrel_MissionObjectivePosition>();
    start.CreateChildPositions();
    for (size_t i = 0; i < std::size(kSlots); ++i) start.Object().Children()[i]->SetLocalPosition(kSlots[i]);
    return start;
}

void AddMarker(AOstrel_Mission& mission, const MissionPlan& plan, Icons::Icon icon) {
    SceneObject& object =
        AddUnder("Ostrel_MarkerManager", plan.name, CitySites::OfCity().missions.at(plan.site).marker);
    object.Add<NetView>();
    MissionLooks::DressMarker(object);
    ShowOnMinimap(object, MinimapLooks::Marker(icon, Theme::accent));

    auto& marker = object.Add<Ostrel_Marker_MultiplayerMission>();
    marker.mission = &mission;
    marker.missionName = plan.name;
    marker.missionDescription = plan.description;
    marker.deniedClip = Resources::Load<SoundClip>("Sounds/Denied");
    marker.uiPrefab =
        std::make_shared<Template>("Board", [icon](SceneObject& root) { MissionLooks::BuildBoard(root, icon); });
}

using DataKind = Resources::DataKind;

struct Kind {
    Ostrel::MissionType kind;
    DataKind (*registerFile)(const std::string& planName);
};

constexpr Kind kKinds[] = {{Ostrel::MissionType::Checkpoint, RegisterCheckpoints},
                           {Ostrel::MissionType::Pursuit, RegisterPursuit},
                           {Ostrel::MissionType::Race, RegisterRace},
                           {Ostrel::MissionType::Trailblazer, RegisterTrailblazer}};

/// What a file is read for before it is registered, of whatever kind it is.
struct Heading {
    std::string kind;
    MissionPlan mission;
    FIELDS(kind, mission)
};

Polyline CurveThrough(const std::vector<Vec2>& places) {
    Polyline points;
    for (Vec2 place : places) points.push_back(OnGround(place));
    return Polylines::Curve(points);
}

Polyline ParkPathBetween(Vec3 from, Vec3 to) {
    using namespace Polylines;
    const auto miss = [&](const std::vector<Vec2>& places) {
        const Polyline path = CurveThrough(places);
        return DistanceTo(path, from) + DistanceTo(path, to);
    };
    Polyline path = CurveThrough(std::ranges::min(CityLayout::Get().parkPaths, {}, miss));
    if (NearestAlong(path, from) > NearestAlong(path, to)) path = Reversed(path);
    return Slice(path, NearestAlong(path, from), NearestAlong(path, to));
}

Polyline LineOf(const MissionPlan::Leg& leg) {
    if (!leg.across.empty()) return CurveThrough(leg.across);
    if (!leg.park.empty()) return ParkPathBetween(OnGround(leg.park.front()), OnGround(leg.park.back()));
    const RoadGraph& graph = RoadGraph::OfCity();
    std::vector<int> stops;
    for (Vec2 place : leg.roads) stops.push_back(graph.JunctionNear(OnGround(place)));
    return graph.Route(stops);
}

}  // namespace

Polyline MissionPlan::Route() const {
    Polyline line;
    for (const Leg& leg : route) Polylines::Extend(line, LineOf(leg));
    return line;
}

Pose OnTheGround(Pose pose) {
    for (const Terrain* terrain : Scenes::FindAll<Terrain>()) {
        const Vec3 origin = terrain->Object().Position(), inside = pose.position - origin, size = terrain->Data()->size;
        if (inside.x > 0 && inside.x < size.x && inside.z > 0 && inside.z < size.z)
            pose.position.y = std::max(pose.position.y, origin.y + terrain->Data()->HeightAt(inside.x, inside.z));
    }
    return pose;
}

SceneObject& AddMissionObject(const MissionPlan& plan) {
    SceneObject& object = AddUnder("Ostrel_MissionObjectiveManager", plan.name);
    object.SetActive(false);
    object.Add<NetView>();
    return object;
}

void SetUpMission(AOstrel_MultiplayerMissionBase& mission, const MissionPlan& plan, Icons::Icon icon) {
    mission.timeLimited = true;  // a player has no other way out
    mission.time = plan.time;
    mission.reward = plan.reward;
    mission.traffic = plan.traffic;
    mission.missionStartInfo = plan.briefing;
    mission.completedClip = Resources::Load<SoundClip>("Sounds/Win");
    mission.failedClip = Resources::Load<SoundClip>("Sounds/Lose");
    mission.transportToThisLocation = &AddStart(plan);
    mission.transportToThisLocation->assignedByMissions = {&mission};
    AddMarker(mission, plan, icon);
}

void RegisterMissions() {
    std::map<int, std::string> yards;
    std::map<std::string, std::string> names;
    Resources::AddDataFolder("Missions", [&](const std::string& name, std::string_view text) -> Result<DataKind> {
        Heading heading;
        if (const Status read = Json::Read(text, heading); !read) return Failure{read.Error()};
        const EnumNames& kinds = EnumNames::Of<Ostrel::MissionType>();
        const std::optional<int> kind = kinds.Value(heading.kind);
        if (!kind) return Fail("'kind': expected one of {}", fmt::join(kinds.All(), ", "));

        const int site = heading.mission.site;
        if (const auto layout = Resources::Load<CityLayout>("CityLayout"))
            if (site < 0 || site >= std::ssize(layout->sites.missions))
                return Fail("'mission.site': {} is none of the {} yards of 'sites.missions' in assets/CityLayout.json",
                            site, layout->sites.missions.size());
        if (const auto [taken, added] = yards.try_emplace(site, name); !added)
            return Fail("'mission.site': yard {} is taken by {}", site, taken->second);
        if (const auto [taken, added] = names.try_emplace(heading.mission.name, name); !added)
            return Fail("'mission.name': {} is taken by {}", heading.mission.name, taken->second);
        return std::ranges::find(kKinds, Ostrel::MissionType(*kind), &Kind::kind)->registerFile(name);
    });
}

std::vector<Shared<MissionFile>> MissionFiles() {
    std::vector<Shared<MissionFile>> files = Resources::LoadFolder<MissionFile>("Missions");
    std::ranges::stable_sort(files, {}, [](const Shared<MissionFile>& file) { return file->mission.site; });
    return files;
}

void AddMissionsToCity() {
    for (const Shared<MissionFile>& file : MissionFiles()) file->AddToCity();
    MissionLooks::AddStartButton();
}
