#include "content/missions/Race.h"

#include "content/missions/Missions.h"
#include "content/missions/RaceCourse.h"
#include "content/missions/Rivals.h"
#include "content/vehicles/ComputerDriver.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Resources.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Race_Finisher_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Race_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Race_Vehicle_MP.h"
#include "vehicle/Scripts/AI/Motra_AIWaypointsContainer.h"

namespace {

using Race = Ostrel_MissionObjective_Race_MP;

constexpr const char* kPlanName = "Missions/Race";
constexpr int kRacers = 3;
/// The waypoints' spacing is also about how near a car must come to each, so it covers road, pavement and cut corners.
constexpr float kProgressSpacing = 30;  // m
constexpr Vec3 kFinishBox{40, 12, 1};   // m

struct RacePlan : Asset {
    MissionPlan mission;
    float runOut = 200;      ///< m of the route beyond the finish: more than the racers look ahead
    float finishWidth = 19;  ///< m
    bool racersInRooms = true;
    std::vector<RivalPlan> racers;  ///< three
    FIELDS(mission, runOut, finishWidth, racersInRooms, racers)
};

const RacePlan& Plan() { return *Resources::Load<RacePlan>(kPlanName); }

std::string RacerName(int index) { return fmt::format("Racer {}", index + 1); }

/// From before the grid to the finish, and then in one stride to the end of the run-out: no waypoint is passed near the
/// line, where it would put a racer ahead that is only level.
Motra_AIWaypointsContainer& AddProgressPath(SceneObject& object, const Polyline& course, Vec3 end) {
    auto& path = object.Add<Motra_AIWaypointsContainer>();
    const Polyline points = Polylines::Resampled(course, kProgressSpacing);
    for (size_t i = 1; i < points.size(); ++i) path.AddWaypoint(points[i]);
    path.AddWaypoint(end);
    return path;
}

Ostrel_MissionObjective_Race_Finisher_MP& AddFinish(SceneObject& race, const Pose& pose) {
    SceneObject& finish = race.AddChild("Finish", pose.position, pose.rotation);
    auto& trigger = finish.Add<BoxCollider>();
    trigger.SetSize(kFinishBox);
    trigger.SetCenter(kUp * (kFinishBox.y / 2));
    trigger.SetTrigger(true);
    RaceCourse::DressFinish(finish, Plan().finishWidth);
    return finish.Add<Ostrel_MissionObjective_Race_Finisher_MP>();
}

/// Each has a lane of its own, so that they do not jostle.
void AddRacer(Race& race, int index, const Polyline& route) {
    const RivalPlan& racer = Plan().racers.at(index);
    const Polyline lane = RaceCourse::Lane(route, racer.lane);
    const Pose spawn = Polylines::At(lane, Plan().mission.startAt + racer.ahead);
    race.aiRacerPrefabs.push_back(RivalTemplate(RacerName(index)));
    race.aiSpawnPositions.emplace_back(&race.Object().AddChild("Racer start", spawn.position, spawn.rotation));
    race.aiRoutes.emplace_back(&AddRoute(race.Object().AddChild("Lane"), lane));
}

}  // namespace

void RegisterRace() {
    Resources::AddData<RacePlan>(kPlanName);
    for (int index = 0; index < kRacers; ++index)
        RegisterRival(RacerName(index), [index](SceneObject& root) {
            BuildRival(root, Plan().racers.at(index));
            root.Add<Race::Racer>();
        });
}

void AddRace() {
    const RacePlan& plan = Plan();
    auto& race = AddMission<Race>(plan.mission, Icons::flag);
    const Polyline route = plan.mission.Route();
    const float finishAt = Polylines::LengthOf(route) - plan.runOut;
    const Polyline course = Polylines::Slice(route, plan.mission.startAt, finishAt);

    race.useAIRacersInMultiplayer = plan.racersInRooms;
    race.waypointPath =
        &AddProgressPath(race.Object().AddChild("Path"), course, Polylines::At(route, finishAt + 120).position);
    race.finisher = &AddFinish(race.Object(), Polylines::At(route, finishAt));
    for (int index = 0; index < kRacers; ++index) AddRacer(race, index, route);
    RaceCourse::AddGuides(race.Object(), course);
}
