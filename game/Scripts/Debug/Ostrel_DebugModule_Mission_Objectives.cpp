#include "game/Scripts/Debug/Ostrel_DebugModule_Mission.h"
#include "game/Scripts/Debug/Ostrel_DebugPanel.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Checkpoint_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Trailblazer_MP.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "vehicle/Scripts/Motra.h"

using Ostrel::DebugLog;

namespace {

using Checkpoints = Ostrel_MissionObjective_Checkpoint_MP;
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
    return nullptr;
}

void Ostrel_DebugModule_Mission::SkipCurrentCheckpoint() {
    if (IsMultiplayerSessionActive())
        return Ostrel::DebugLogWarning("Checkpoint skipping is disabled in multiplayer to prevent mission desync.");
    const AOstrel_Mission* mission = CurrentMission();
    if (!mission) return;
    if (const auto* checkpoints = mission->As<Checkpoints>()) return SkipGate(*checkpoints);
    if (const auto* trailblazer = mission->As<Trailblazer>()) return SkipCone(*trailblazer);
    DebugLog("Skip not supported for this mission type: {}", mission->Type().name);
}

void Ostrel_DebugModule_Mission::TeleportToObjective() {
    const AOstrel_Mission* mission = CurrentMission();
    Ostrel_Player* player = Ostrel_DebugPanel::LocalPlayer();
    if (!mission || !player) return;

    Jump jump{mission->currentTarget};
    if (jump.target == Vec3()) return;
    DropAt(*player, jump.target);
    DebugLog(jump.message);
}
