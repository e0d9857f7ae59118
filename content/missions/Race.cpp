#include "content/missions/Race.h"

#include "content/missions/Missions.h"
#include "content/missions/RaceCourse.h"
#include "content/missions/Rivals.h"
#include "content/vehicles/ComputerDriver.h"
#include "content/vehicles/VehicleSetup.h"
#include "content/vehicles/Vehicles.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Resources.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Race_Finisher_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Race_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Race_Vehicle_MP.h"
#include "vehicle/Scripts/AI/Motra_AIWaypointsContainer.h"

namespace {

using Race = Ostrel_MissionObjective_Race_MP;

/// Each is a car that the computer drives all the way: a few, as in the game's own race, are enough to beat.
constexpr int kMostRacers = 6;
/// The players race beside the racers in a lane of their own, this near the road's middle, since the narrowest street
/// is 10 m wide, and this far from every racer's lane, so that two cars side by side do not touch.
constexpr float kPlayersLane = 3, kRoomBesideRacer = 2.5f;  // m
/// Of a racer's pull, its car's torque for each kilogram at its style's throttle, against the first car's flat out: the
/// first car, driven flat out, has to beat every racer. The game's own pull 0.59 to 0.72 of it, and a racer that pulls
/// as much as the first car finishes level with it.
constexpr float kMostPull = 0.9f;
/// How far ahead of the players' front row a racer may start: on the grid, from which a player can catch it. The game's
/// own start 9 to 18 m ahead; six in one lane, 8 m apart, fit.
constexpr float kGrid = 50;  // m
/// The waypoints' spacing is also about how near a car must come to each, so it covers road, pavement and cut corners.
constexpr float kProgressSpacing = 30;  // m
constexpr Vec3 kFinishBox{40, 12, 1};   // m

struct RacePlan : MissionFile {
    float runOut = 200;      ///< m of the route beyond the finish: more than the racers look ahead
    float finishWidth = 19;  ///< m
    bool racersInRooms = true;
    std::vector<RivalPlan> racers;  ///< one to `kMostRacers`
    FIELDS(kind, mission, runOut, finishWidth, racersInRooms, racers)
    MORE_RULES(MissionFile,
               {.field = "runOut",
                .unit = "m",
                .least = 100,
                .most = 2000,
                .says = "of the route beyond the finish, more than the racers look ahead"},
               {.field = "finishWidth",
                .unit = "m",
                .least = 8,
                .most = kFinishBox.x,
                .says = "the finish's gantry, from post to post"},
               {.field = "racersInRooms", .says = "whether a room races the computer's cars too"},
               {.field = "racers",
                .shortest = 1,
                .longest = kMostRacers,
                .required = true,
                .says = "the computer's cars, each as below; see [their pace](missions.md#routes)"})

    void AddToCity() const override;
    Ostrel::MissionType ReadAs() const override { return Ostrel::MissionType::Race; }
    Status CheckKind(const Polyline& route) const override;
    std::vector<std::pair<Piece, float>> Pieces(const Polyline& route) const override;
    Ostrel_MissionObjective_Race_Finisher_MP& AddFinish(SceneObject& race, const Pose& pose) const;
    void AddRacer(Race& race, int index, const Polyline& route) const;
};

std::string RacerName(const std::string& planName, int index) {
    return RivalName(planName, fmt::format("Racer {}", index + 1));
}

/// Each racer's car is a template of its own, which a room's master makes and the others build.
void RegisterRacer(const std::string& planName, int index) {
    RegisterRival(RacerName(planName, index), [planName, index](SceneObject& root) {
        BuildRival(root, Resources::Load<RacePlan>(planName)->racers.at(index));
        root.Add<Race::Racer>();
    });
}

/// From before the grid to the finish, and then in one stride to the end of the run-out: no waypoint is passed near the
/// line, where it would put a racer ahead that is only level.
Motra_AIWaypointsContainer& AddProgressPath(SceneObject& object, const Polyline& course, Vec3 end) {
    auto& path = object.Add<Motra_AIWaypointsContainer>();
    const Polyline points = Polylines::Resampled(course, kProgressSpacing);
    for (size_t i = 1; i < points.size(); ++i) path.AddWaypoint(points[i]);
    path.AddWaypoint(end);
    return path;
}

/// That the players have a lane of their own beside the racers, in which a player can pass them.
Status CheckPlayersLane(const std::vector<RivalPlan>& racers) {
    float room = 0;
    for (float lane = -kPlayersLane; lane <= kPlayersLane + 0.01f; lane += 0.1f) {
        float nearest = INFINITY;
        for (const RivalPlan& racer : racers) nearest = std::min(nearest, std::abs(lane - racer.lane));
        room = std::max(room, nearest);
    }
    if (room < kRoomBesideRacer) {
        std::vector<float> lanes;
        for (const RivalPlan& racer : racers) lanes.push_back(racer.lane);
        return Fail(
            "'racers': in lanes {} m, they leave the players no lane within {} m of the road's middle that is {} m "
            "from each of theirs, {:.1f} m at most",
            fmt::join(lanes, ", "), kPlayersLane, kRoomBesideRacer, room);
    }
    return {};
}

/// That the first car, driven flat out, can beat each racer.
Status CheckPull(const std::vector<RivalPlan>& racers) {
    const auto first = Resources::Load<VehicleSetup>(fmt::format("Cars/{}", kPlayerCars.front()));
    if (!first) return {};
    for (size_t i = 0; i < racers.size(); ++i) {
        const auto car = Resources::Load<VehicleSetup>("Cars/" + racers[i].car);
        const auto style = FindDriverStyle(racers[i].driver);
        if (!car || !style) continue;  // named by their own rules
        const float pull = style->throttle * car->engine.torque / car->mass,
                    most = kMostPull * first->engine.torque / first->mass;
        if (pull > most)
            return Fail(
                "'racers.{}.driver': '{}', at {} of the throttle in the {} of 'racers.{}.car', pulls {:.3f} N m for "
                "each kg; a racer pulls {} of what the {}, the first car, does flat out, {:.3f} at most, so that a "
                "player in it can win",
                i, racers[i].driver, style->throttle, racers[i].car, i, pull, kMostPull, kPlayerCars.front(), most);
    }
    return {};
}

}  // namespace

Ostrel_MissionObjective_Race_Finisher_MP& RacePlan::AddFinish(SceneObject& race, const Pose& pose) const {
    SceneObject& finish = race.AddChild("Finish", pose.position, pose.rotation);
    auto& trigger = finish.Add<BoxCollider>();
    trigger.SetSize(kFinishBox);
    trigger.SetCenter(kUp * (kFinishBox.y / 2));
    trigger.SetTrigger(true);
    RaceCourse::DressFinish(finish, finishWidth);
    return finish.Add<Ostrel_MissionObjective_Race_Finisher_MP>();
}

/// Each has a lane of its own, so that they do not jostle.
void RacePlan::AddRacer(Race& race, int index, const Polyline& route) const {
    const RivalPlan& racer = racers.at(index);
    const Polyline lane = RaceCourse::Lane(route, racer.lane);
    const Pose spawn = Polylines::At(lane, mission.startAt + racer.ahead);
    // Also a racer that a --set added to those of the file.
    RegisterRacer(resourceName, index);
    race.aiRacerPrefabs.push_back(RivalTemplate(RacerName(resourceName, index)));
    race.aiSpawnPositions.emplace_back(&race.Object().AddChild("Racer start", spawn.position, spawn.rotation));
    race.aiRoutes.emplace_back(&AddRoute(race.Object().AddChild("Lane"), lane));
}

Status RacePlan::CheckKind(const Polyline& route) const {
    const float length = Polylines::LengthOf(route);
    if (!(runOut > 0 && mission.startAt < length - runOut))
        return Fail("'runOut': {} m, of a route of {} m that starts {} m along it, leaves no course", runOut,
                    FieldRules::Beside(length, mission.startAt + runOut), mission.startAt);
    if (Status apart = CheckRivalsApart(racers, "racers"); !apart) return apart;
    if (Status lane = CheckPlayersLane(racers); !lane) return lane;
    for (size_t i = 0; i < racers.size(); ++i)
        if (racers[i].ahead > kGrid)
            return Fail(
                "'racers.{}.ahead': {} m; a racer starts on the grid, {} m at most ahead of the players' front "
                "row, so that a player can catch it",
                i, racers[i].ahead, kGrid);
    for (size_t i = 0; i < racers.size(); ++i)
        if (Status rival = CheckRival(racers[i], fmt::format("racers.{}", i), route, mission.startAt, length - runOut);
            !rival)
            return rival;
    return CheckPull(racers);
}

std::vector<std::pair<MissionFile::Piece, float>> RacePlan::Pieces(const Polyline& route) const {
    const float finishAt = Polylines::LengthOf(route) - runOut;
    return {{{"runOut", Polylines::At(route, finishAt).position, finishAt}, 0}};
}

Result<Resources::DataKind> RegisterRace(const std::string& planName, std::string_view text) {
    const auto plan = ReadMissionFile<RacePlan>(planName, text);
    if (!plan) return Failure{plan.Error()};
    for (int index = 0; index < std::ssize((*plan)->racers); ++index) RegisterRacer(planName, index);
    return Resources::DataOf<RacePlan>();
}

void RacePlan::AddToCity() const {
    auto& race = AddMission<Race>(mission, Icons::flag);
    const Polyline route = mission.Route();
    const float finishAt = Polylines::LengthOf(route) - runOut;
    const Polyline course = Polylines::Slice(route, mission.startAt, finishAt);

    race.useAIRacersInMultiplayer = racersInRooms;
    race.waypointPath =
        &AddProgressPath(race.Object().AddChild("Path"), course, Polylines::At(route, finishAt + 120).position);
    race.finisher = &AddFinish(race.Object(), Polylines::At(route, finishAt));
    for (int index = 0; index < std::ssize(racers); ++index) AddRacer(race, index, route);
    RaceCourse::AddGuides(race.Object(), course);
}
