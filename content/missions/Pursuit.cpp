#include "content/missions/Pursuit.h"

#include "content/missions/Missions.h"
#include "content/missions/Rivals.h"
#include "content/vehicles/ComputerDriver.h"
#include "engine/storage/Resources.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Pursuit_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Pursuit_Vehicle_MP.h"
#include "vehicle/Scripts/AI/Motra_AIWaypointsContainer.h"

namespace {

constexpr const char* kPlanName = "Missions/Pursuit";

struct PursuitPlan : Asset {
    MissionPlan mission;  ///< its route is a loop
    RivalPlan suspect;
    float damage = 1;  ///< of 100, for each 6000 N s of a hit
    FIELDS(mission, suspect, damage)
};

const PursuitPlan& Plan() { return *Resources::Load<PursuitPlan>(kPlanName); }

void BuildSuspect(SceneObject& root) {
    BuildRival(root, Plan().suspect);
    root.Add<Ostrel_MissionObjective_Pursuit_Vehicle_MP>().damageMP = Plan().damage;
}

}  // namespace

void RegisterPursuit() {
    Resources::AddData<PursuitPlan>(kPlanName);
    RegisterRival("Suspect", BuildSuspect);
}

void AddPursuit() {
    const PursuitPlan& plan = Plan();
    auto& pursuit = AddMission<Ostrel_MissionObjective_Pursuit_MP>(plan.mission, Icons::suspect);
    const Polyline route = Polylines::Offset(plan.mission.Route(), plan.suspect.lane);
    const Pose spawn = Polylines::At(route, plan.mission.startAt + plan.suspect.ahead);
    pursuit.aiPursuitPrefab = RivalTemplate("Suspect");
    pursuit.aiSpawnPosition = &pursuit.Object().AddChild("Suspect start", spawn.position, spawn.rotation);
    pursuit.waypointPath = &AddRoute(pursuit.Object().AddChild("Route"), route);
}
