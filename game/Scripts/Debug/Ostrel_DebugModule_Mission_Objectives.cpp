#include "game/Scripts/Debug/Ostrel_DebugModule_Mission.h"
#include "game/Scripts/Debug/Ostrel_DebugPanel.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Checkpoint_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Pursuit_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Race_Finisher_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Race_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Trailblazer_MP.h"
#include "game/Scripts/Missions/Ostrel_RacePositioner.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "vehicle/Scripts/AI/Motra_AIWaypointsContainer.h"
#include "vehicle/Scripts/Motra.h"

using Ostrel::DebugLog;

namespace {

using Checkpoints = Ostrel_MissionObjective_Checkpoint_MP;
using Pursuit = Ostrel_MissionObjective_Pursuit_MP;
using Race = Ostrel_MissionObjective_Race_MP;
using Trailblazer = Ostrel_MissionObjective_Trailblazer_MP;

struct Jump {
    Vec3 target;  ///< zero for nowhere
    std::string message = "Teleported to objective";
};

void SkipGate(const Checkpoints& mission) {
    const auto& gates = mission.checkpoints;
    const auto next = std::ranges::find_if(gates, [](const auto& gate) { return gate && !gate->passed(); });
    if (next == gates.end()) return DebugLog("All checkpoints already passed!");
    (*next)->playersPassed.insert(Checkpoints::Gate::kLocalPlayer);
    DebugLog("Skipped checkpoint {} of {}", next - gates.begin() + 1, gates.size());
}

void SkipCone(const Trailblazer& mission) {
    const auto& cones = mission.obstacles;
    const auto next = std::ranges::find_if(cones, [](const auto& cone) { return cone && !cone->collided; });
    if (next == cones.end()) return DebugLog("All trailblazer items already collided!");
    (*next)->collided = true;
    DebugLog("Skipped trailblazer item {} of {}", next - cones.begin() + 1, cones.size());
}

void DamageSuspect(const Pursuit& mission) {
    constexpr float kBlow = 20;
    AOstrel_Vehicle* suspect = mission.spawnedPursuitVehicle;
    if (!suspect) return DebugLog("Pursuit vehicle not found in mission!");
    const float before = std::exchange(suspect->health, std::max(suspect->health - kBlow, 0.f));
    DebugLog("Decreased AI vehicle health from {:.1f} to {:.1f}", before, suspect->health);
    if (!suspect->IsAlive()) DebugLog("AI vehicle wrecked! Mission will complete shortly.");
}

Ostrel_RacePositioner* PositionerOf(const SceneObject& car) {
    if (auto* own = car.Get<Ostrel_RacePositioner>()) return own;
    auto* below = car.GetInChildren<Ostrel_RacePositioner>();
    DebugLog(below ? "RacePositioner found in children" : "RacePositioner NOT FOUND on player or children");
    return below;
}

/// Moves the car's progress on as well.
Jump JumpAhead(const Race& race, const SceneObject& car, int waypointsToSkip) {
    if (!race.waypointPath || race.waypointPath->waypoints.empty()) {
        DebugLog("Race teleport: waypointPath is null or empty");
        return {};
    }
    Ostrel_RacePositioner* positioner = PositionerOf(car);
    if (!positioner) return {};

    const auto& waypoints = race.waypointPath->waypoints;
    const int count = waypoints.size();
    int index = std::max(positioner->currentWaypointIndex + waypointsToSkip, 0);
    DebugLog("Race teleport: currentIndex={}, targetIndex={}, totalWaypoints={}", positioner->currentWaypointIndex,
             index, count);
    while (index < count && !waypoints[index]) ++index;

    if (index < count) {
        positioner->SkipTo(index);
        return {waypoints[index]->Object().Position(), fmt::format("Skipped {} waypoint{} ({}/{})", waypointsToSkip,
                                                                   waypointsToSkip >= 2 ? "s" : "", index + 1, count)};
    }
    if (!race.finisher) return {};
    positioner->SkipTo(count - 1);
    return {race.finisher->Object().Position(), "Teleported to finish line"};
}

/// From above, and heading on the way that it was moved.
void DropAt(Ostrel_Player& player, Vec3 target) {
    constexpr float kHeight = 2, kNoWay = 0.1f;  // m
    const Vec3 way = Flat(target - player.Object().Position());
    const Quat heading = Length(way) > kNoWay ? LookAlong(way) : player.Object().Rotation();
    Motra::Transport(player.CarController(), target + kUp * kHeight, heading, true);
}

}  // namespace

const char* Ostrel_DebugModule_Mission::SkipCaption(const AOstrel_Mission* mission) {
    if (!mission) return nullptr;
    if (mission->As<Checkpoints>()) return "Skip Checkpoint";
    if (mission->As<Trailblazer>()) return "Skip Obstacle";
    if (mission->As<Pursuit>()) return "Damage AI";
    return nullptr;
}

void Ostrel_DebugModule_Mission::SkipCurrentCheckpoint() {
    if (IsMultiplayerSessionActive())
        return Ostrel::DebugLogWarning("Checkpoint skipping is disabled in multiplayer to prevent mission desync.");
    const AOstrel_Mission* mission = CurrentMission();
    if (!mission) return;
    if (const auto* checkpoints = mission->As<Checkpoints>()) return SkipGate(*checkpoints);
    if (const auto* trailblazer = mission->As<Trailblazer>()) return SkipCone(*trailblazer);
    if (const auto* pursuit = mission->As<Pursuit>()) return DamageSuspect(*pursuit);
    DebugLog("Skip not supported for this mission type: {}", mission->Type().name);
}

void Ostrel_DebugModule_Mission::TeleportToObjective() {
    const AOstrel_Mission* mission = CurrentMission();
    Ostrel_Player* player = Ostrel_DebugPanel::LocalPlayer();
    if (!mission || !player) return;

    Jump jump{mission->currentTarget};
    if (const auto* race = mission->As<Race>()) {
        if (Jump ahead = JumpAhead(*race, player->Object(), raceWaypointsToSkip); ahead.target != Vec3())
            jump = std::move(ahead);
        else
            DebugLog("Race teleport fallback: using currentTarget (race logic failed)");
        if (jump.target == Vec3()) DebugLog("No valid teleport target found");
    }
    if (jump.target == Vec3()) return;
    DropAt(*player, jump.target);
    DebugLog(jump.message);
}
