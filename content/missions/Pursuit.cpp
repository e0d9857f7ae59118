#include "content/missions/Pursuit.h"

#include "content/missions/Missions.h"
#include "content/missions/Rivals.h"
#include "content/vehicles/ComputerDriver.h"
#include "engine/storage/Resources.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Pursuit_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Pursuit_Vehicle_MP.h"
#include "vehicle/Scripts/AI/Motra_AIWaypointsContainer.h"

namespace {

constexpr const char* kSuspect = "Suspect";

/// Its route is a loop.
struct PursuitPlan : MissionFile {
    RivalPlan suspect;
    float damage = 1;  ///< of 100, for each 6000 N s of a hit
    FIELDS(kind, mission, suspect, damage)

    void AddToCity() const override;
};

}  // namespace

Resources::DataKind RegisterPursuit(const std::string& planName) {
    RegisterRival(RivalName(planName, kSuspect), [planName](SceneObject& root) {
        const PursuitPlan& plan = *Resources::Load<PursuitPlan>(planName);
        BuildRival(root, plan.suspect);
        root.Add<Ostrel_MissionObjective_Pursuit_Vehicle_MP>().damageMP = plan.damage;
    });
    return Resources::DataOf<PursuitPlan>();
}

void PursuitPlan::AddToCity() const {
    auto& pursuit = AddMission<Ostrel_MissionObjective_Pursuit_MP>(mission, Icons::suspect);
    const Polyline route = Polylines::Offset(mission.Route(), suspect.lane);
    const Pose spawn = Polylines::At(route, mission.startAt + suspect.ahead);
    pursuit.aiPursuitPrefab = RivalTemplate(RivalName(resourceName, kSuspect));
    pursuit.aiSpawnPosition = &pursuit.Object().AddChild("Suspect start", spawn.position, spawn.rotation);
    pursuit.waypointPath = &AddRoute(pursuit.Object().AddChild("Route"), route);
}
