/*
 * Picks the place where a networked car appears and keeps it away from other cars. A place counts
 * as taken if a car stands there or another actor has reserved it, which covers players whose car
 * does not exist yet. Spawn points are tried by their distance from the nearest taken place, and
 * random offsets on a ring help out when there is too little room. Reservations are shared by RPC,
 * so each client keeps its own copy of the map, and they are cleared when a player respawns or
 * leaves.
 */
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager_Send.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"

namespace {

constexpr Pose kNowhere{{0, 2, 0}};
constexpr float kRingWidth = Ostrel_SpawnPoint::kRingWidth;
constexpr int kOffsetTries = 10;

}  // namespace

Pose Ostrel_GameplayManager::ChooseNetworkSpawn(const std::optional<Pose>& customPose) {
    // The wanted position may be moved, but the rotation is kept as given. This path makes no
    // reservation, unlike GetMultiplayerSpawnPoint.
    if (customPose) return {ValidateSpawnPosition(customPose->position, kSpawnBuffer), customPose->rotation};
    if (!multiplayerSpawnPoints.empty()) return GetMultiplayerSpawnPoint();
    return spawnPoint ? spawnPoint->Object().WorldPose() : kNowhere;
}

Pose Ostrel_GameplayManager::GetMultiplayerSpawnPoint() {
    Pose pose = kNowhere;
    const float safe = minSafeSpawnDistance;
    if (const auto [point, distance] = FindBestSpawnPoint(); point) {
        pose = point->Object().WorldPose();
        // The chosen point is the one farthest from any taken place, so if even that is too close,
        // all the others are too. The car then goes on a ring around it that starts at the safe
        // distance.
        if (distance < safe) {
            pose.position = GetRandomOffsetPosition(pose.position, safe, safe + kRingWidth);
            Ostrel::DebugLogWarning(
                "Ostrel Gameplay Manager: All spawn points occupied within {}m. Applying random offset to prevent "
                "player stacking. Final position: {}",
                safe, Text::Of(pose.position));
        }
    } else if (spawnPoint) {
        pose = spawnPoint->Object().WorldPose();
        // Each actor gets its own slot along the x axis. With a safe distance of 8, actor 1 is
        // moved by 8 and actor 3 by 24, so two actors stand at least 8 apart.
        pose.position.x += safe * Net().LocalActor();
    }
    ReserveSpawnPosition(pose.position);
    return pose;
}

Ostrel_SpawnPoint::Choice Ostrel_GameplayManager::FindBestSpawnPoint() const {
    return Ostrel_SpawnPoint::FarthestFrom(GetOccupiedSpawnPositions(), multiplayerSpawnPoints);
}

std::vector<Vec3> Ostrel_GameplayManager::GetOccupiedSpawnPositions() const {
    std::vector<Vec3> occupied;
    for (const Ostrel_Player* vehicle : Scenes::FindAll<Ostrel_Player>())
        occupied.push_back(vehicle->Object().Position());
    // The player's own reservation is left out, or an old one would drive the player away from a
    // point that is free.
    for (const auto& [actor, position] : playerSpawnPositions)
        if (actor != Net().LocalActor()) occupied.push_back(position);
    return occupied;
}

Vec3 Ostrel_GameplayManager::ValidateSpawnPosition(Vec3 desiredPos, float safetyBuffer) const {
    // With a safe distance of 10 and a buffer of 3, a place needs 13 to the nearest taken one.
    const float room = minSafeSpawnDistance + safetyBuffer;
    const std::vector<Vec3> occupied = GetOccupiedSpawnPositions();

    const float nearest = Ostrel_SpawnPoint::DistanceToNearest(occupied, desiredPos);
    if (nearest >= room) {
        Ostrel::DebugLog("Ostrel Gameplay Manager: Spawn position validated - distance to nearest player: {:.2f}m",
                         nearest);
        return desiredPos;
    }
    Ostrel::DebugLog(
        "Ostrel Gameplay Manager: Desired spawn position too close to other players ({:.2f}m). Attempting offset...",
        nearest);

    for (int tries = 1; tries <= kOffsetTries; ++tries) {
        const Vec3 candidate = GetRandomOffsetPosition(desiredPos, room, room + kRingWidth);
        // The ring keeps the candidate away from desiredPos, but it may land beside some other
        // car, so it is measured against all taken places again.
        if (Ostrel_SpawnPoint::DistanceToNearest(occupied, candidate) < room) continue;
        Ostrel::DebugLog("Ostrel Gameplay Manager: Found safe offset position after {} attempts.", tries);
        return candidate;
    }
    if (const auto [point, distance] = FindBestSpawnPoint(); point) {
        Ostrel::DebugLog("Ostrel Gameplay Manager: Random offsets failed. Using spawn point system as fallback...");
        const Vec3 position = point->Object().Position();
        return distance < room ? GetRandomOffsetPosition(position, room, room + kRingWidth) : position;
    }
    Ostrel::DebugLogWarning(
        "Ostrel Gameplay Manager: All spawn validation attempts failed. Using large random offset as last resort.");
    // This result is not checked against the taken places. The ring lies one width farther out
    // than in the tries above: with room 13 and a width of 5 it runs from 18 to 23.
    return GetRandomOffsetPosition(desiredPos, room + kRingWidth, room + 2 * kRingWidth);
}

Vec3 Ostrel_GameplayManager::GetRandomOffsetPosition(Vec3 basePosition, float minRadius, float maxRadius,
                                                     int maxAttempts) {
    // If no attempt finds a clear path, the last candidate is returned all the same, so callers
    // always get a position but no promise that the way to it is free.
    Vec3 candidate = basePosition;
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        // Once round the compass, then anywhere.
        const float angle = attempt < 8 ? attempt * 45 + Random().Range(-10, 10) : Random().Range(0, 360);
        candidate = Ostrel_SpawnPoint::OnRing(basePosition, angle, Random().Range(minRadius, maxRadius));
        if (IsSpawnPathClear(basePosition, candidate)) break;
    }
    return candidate;
}

bool Ostrel_GameplayManager::IsSpawnPathClear(Vec3 fromPos, Vec3 toPos) {
    const Vec3 way = Flat(toPos - fromPos);
    // A way this short has no useful direction for a ray.
    if (Length(way) < 0.1f) return true;
    const auto isPlayer = [](const RayHit& hit) {
        return hit.collider->Object().GetInParents<Ostrel_Player>() != nullptr;
    };
    // The ray runs level at 0.5 above the start and collects all hits, because a car in front
    // could hide a wall behind it. Cars do not block the path, anything else does, and no hits at
    // all means clear.
    return std::ranges::all_of(Physics::CastRayAll(fromPos + kUp * 0.5f, way, Length(way)), isPlayer);
}

void Ostrel_GameplayManager::ReserveSpawnPosition(Vec3 position) {
    // Buffered, so that players who enter later also learn which places are taken.
    Send("RPC_ReserveSpawnPosition", To::AllBuffered, Net().LocalActor(), position);
}

void Ostrel_GameplayManager::RPC_ReserveSpawnPosition(int actorNumber, Vec3 spawnPosition) {
    playerSpawnPositions[actorNumber] = spawnPosition;
    Ostrel::DebugLog("Ostrel Gameplay Manager: Player {} reserved spawn position at {}", actorNumber,
                     Text::Of(spawnPosition));
}

void Ostrel_GameplayManager::RPC_ClearSpawnPosition(int actorNumber) {
    if (playerSpawnPositions.erase(actorNumber))
        Ostrel::DebugLog("Ostrel Gameplay Manager: Cleared spawn position for player {}", actorNumber);
}

void Ostrel_GameplayManager::ClearLocalSpawnReservation(bool sendRPC) {
    // Drops the whole local map, other actors' entries included. The RPC below removes only this
    // actor's entry from the other clients.
    playerSpawnPositions.clear();
    if (!Net().IsReady())
        return Ostrel::DebugLog("Ostrel Gameplay Manager: Cleared local spawn positions (no network context)");
    if (sendRPC && Net().InRoom()) {
        Send("RPC_ClearSpawnPosition", To::AllBuffered, Net().LocalActor());
        Ostrel::DebugLog("Ostrel Gameplay Manager: Sent RPC_ClearSpawnPosition for actor {}", Net().LocalActor());
    }
    Ostrel::DebugLog("Ostrel Gameplay Manager: Cleared all spawn position reservations");
}

void Ostrel_GameplayManager::ClearReservationsOfDeparted() {
    // A copy, because the call also runs here.
    for (const auto& [actor, position] : std::map(playerSpawnPositions))
        if (!Net().FindPlayer(actor)) Send("RPC_ClearSpawnPosition", To::AllBuffered, actor);
}
