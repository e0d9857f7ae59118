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

/// Its route is a loop, which the suspect drives round until it is wrecked or the time runs out.
struct PursuitPlan : MissionFile {
    static constexpr float kLoopGap = 1;  ///< m at most between the route's ends
    /// Of its driver's style: a player has to catch the suspect and then ram it again and again, faster than it drives.
    /// The game's own suspect uses 0.28.
    static constexpr float kMostThrottle = 0.3f;
    /// A ram of 6,000 N s this often, through the mission's time, wrecks the suspect.
    static constexpr float kRamEvery = 10;  ///< s

    RivalPlan suspect;
    float damage = 1;  ///< of 100, for each 6000 N s of a hit
    FIELDS(kind, mission, suspect, damage)
    MORE_RULES(MissionFile, {.field = "suspect", .required = true, .says = "the car to catch, as a racer is"},
               {.field = "damage",
                .least = 0,
                .most = 100,
                .aboveLeast = true,
                .says = "of the suspect's 100, for each 6,000 N s of a hit"})

    void AddToCity() const override;

private:
    Ostrel::MissionType ReadAs() const override { return Ostrel::MissionType::Pursuit; }
    Status CheckKind(const Polyline& route) const override;
    std::vector<std::pair<Piece, float>> Pieces(const Polyline&) const override { return {}; }
};

Status PursuitPlan::CheckKind(const Polyline& route) const {
    if (const float gap = Distance(route.front(), route.back()); gap > kLoopGap)
        return Fail(
            "'mission.route': it ends {} m from where it begins; a pursuit's route is a loop, whose last "
            "place is its first",
            FieldRules::Beside(gap, kLoopGap));
    if (Status rival = CheckRival(suspect, "suspect", route, mission.startAt, Polylines::LengthOf(route)); !rival)
        return rival;
    // Farther round the loop, it would be behind them.
    if (const float loop = Polylines::LengthOf(route); suspect.ahead > loop / 2)
        return Fail(
            "'suspect.ahead': {} m round a loop of {:.0f} m; the suspect starts ahead of the players, half the loop at "
            "most, so that they give chase behind it",
            suspect.ahead, loop);
    if (const float rams = mission.time / kRamEvery; damage * rams < 100)
        return Fail(
            "'damage': {} for each 6,000 N s; {:.0f} rams of that much, one every {} s of the mission's {} s, leave "
            "the suspect unwrecked, so it is {:.1f} at least",
            damage, rams, kRamEvery, mission.time, 100 / rams);
    if (const auto style = FindDriverStyle(suspect.driver); style && style->throttle > kMostThrottle)
        return Fail(
            "'suspect.driver': '{}' uses {} of the throttle, in assets/ComputerDrivers.json; a suspect's style "
            "uses {} at most, so that a player can catch it and ram it",
            suspect.driver, style->throttle, kMostThrottle);
    return {};
}

}  // namespace

Result<Resources::DataKind> RegisterPursuit(const std::string& planName, std::string_view text) {
    if (const auto plan = ReadMissionFile<PursuitPlan>(planName, text); !plan) return Failure{plan.Error()};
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
