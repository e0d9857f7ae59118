/*
 * Puts a stuck car back on the road, either in place or at a spawn point. Key and on-screen button
 * feed the same check, which refuses while the car is fast and blocks both kinds of reset while
 * the busting meter is above zero. A press lifts the car where it stands, and three seconds of
 * holding move it to a spawn point. In a room that point is chosen by the other players'
 * positions, with a random offset if they are too close.
 */
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "vehicle/Scripts/Motra.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

namespace {

constexpr float kFastestReset = 25;                      // km/h
constexpr float kResetCooldown = 2, kHardResetHold = 3;  // s
constexpr float kResetLift = 2;                          // m

}  // namespace

void Ostrel_Player::SetResetButton(bool held) {
    resetButtonHeld_ = held;
    // Latched, so a tap that starts and ends between two frames is still seen; `OnFrame` clears
    // it.
    resetButtonPressed_ |= held;
}

void Ostrel_Player::CheckReset(bool buttonPressed, float dt) {
    // Runs before the speed check, so the cooldown also passes while driving fast.
    resettedTime = Approach(resettedTime, 0, dt);
    if (CarController()->absoluteSpeed() > kFastestReset) return;

    if (buttonPressed || Input::KeyPressed(resetKey)) {
        if (busting > 0) return Ostrel_UI_Informer::Show("Can't reset vehicle during a pursuit!");
        if (resettedTime > 0) return;
        ResetVehicle();
    }
    if (busting <= 0 && (resetButtonHeld_ || Input::KeyHeld(resetKey))) resettedTimeForHardReset += dt;
    if (resettedTimeForHardReset >= kHardResetHold) HardResetVehicle();
}

void Ostrel_Player::ResetVehicle() {
    resettedTime = kResetCooldown;
    // Only the heading is kept, which rights the car: Euler angles of (10, 90, 170) become (0, 90,
    // 0).
    Motra::Transport(CarController(), Object().Position() + kUp * kResetLift, FromEuler(0, Object().Euler().y, 0));
}

void Ostrel_Player::HardResetVehicle() {
    // Cleared before anything can fail, so a missing spawn point gives one warning per full hold
    // and not one per frame.
    resettedTimeForHardReset = 0;
    const Ostrel_GameplayManager* manager = Ostrel_GameplayManager::Instance();
    if (!manager)
        return Ostrel::DebugLogWarning("Ostrel Player: Cannot hard reset because GameplayManager is missing.");
    const bool hasRoomSpawns = !manager->multiplayerSpawnPoints.empty();
    if (!hasRoomSpawns && !manager->spawnPoint)
        return Ostrel::DebugLogWarning("Ostrel Player: Cannot hard reset because no spawn points are configured.");

    const bool amongOthers = Ostrel::IsMultiplayer() && hasRoomSpawns;
    std::optional<Pose> pose = amongOthers ? FreeRoomSpawn(*manager) : std::nullopt;
    // The single spawn point serves outside a room and also when the room's points yield no pose.
    if (!pose && manager->spawnPoint) pose = manager->spawnPoint->Object().WorldPose();

    if (pose)
        Motra::Transport(CarController(), pose->position, pose->rotation);
    else if (amongOthers)
        Ostrel::DebugLogWarning("Ostrel Player: No valid multiplayer spawn found for hard reset.");
    else
        Ostrel::DebugLogWarning("Ostrel Player: No single-player spawn point available for hard reset.");
}

std::optional<Pose> Ostrel_Player::FreeRoomSpawn(const Ostrel_GameplayManager& manager) const {
    const auto [point, distance] = GetBestSpawnPointForReset(manager);
    // There is no choice when no players are registered; the caller then falls back.
    if (!point) return {};

    Pose pose = point->Object().WorldPose();
    // The offset changes only the position; the car still takes the spawn point's rotation. With a
    // safe distance of 5 m it lands at least 5 m from the point.
    if (const float safe = manager.minSafeSpawnDistance; distance < safe) {
        pose.position = GetRandomOffsetPosition(pose.position, safe, safe + Ostrel_SpawnPoint::kRingWidth);
        Ostrel::DebugLogWarning(
            "Ostrel Player: Hard reset spawn point occupied within {}m. Applying random offset to prevent player "
            "stacking.",
            safe);
    }
    return pose;
}

Ostrel_SpawnPoint::Choice Ostrel_Player::GetBestSpawnPointForReset(const Ostrel_GameplayManager& manager) const {
    if (manager.allPlayers.empty()) return {};
    std::vector<Vec3> others;
    for (const Ostrel_Player* other : manager.allPlayers)
        if (other && other != this) others.push_back(other->Object().Position());
    return Ostrel_SpawnPoint::FarthestFrom(others, manager.multiplayerSpawnPoints);
}

Vec3 Ostrel_Player::GetRandomOffsetPosition(Vec3 basePosition, float minRadius, float maxRadius) {
    const float angle = Random().Range(0, 360);
    return Ostrel_SpawnPoint::OnRing(basePosition, angle, Random().Range(minRadius, maxRadius));
}
