/*
 * Keeps the table from actor number to spawn slot and turns a slot into a pose in the scene. Slots
 * come from `PreAssignSpawnIndex`, one player at a time, or from `AssignDefaultSlots` for the
 * whole room, and must be there before `GetPlayerSpawnPosition` is asked. The same table says who
 * takes part, so a player of the room without a slot is a bystander, and it ranks the players who
 * may drive the computer's cars.
 */
#include "engine/core/Text.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Missions/Base/AOstrel_MultiplayerMissionBase.h"
#include "game/Scripts/Missions/Ostrel_MissionObjectivePosition.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "online/client/Network.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

namespace {

// Falls back to 5 while there is no gameplay manager.
float SafeDistance() {
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    return game ? game->minSafeSpawnDistance : 5;
}

// True if a registered vehicle stands nearer than the safe distance. The local player's own car is
// left out, so it cannot block the place it is about to be moved to. Without a registry nothing
// counts as blocked.
bool IsBlocked(Vec3 position) {
    const Motra_SceneManager* registry = Motra_SceneManager::Existing();
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    const Motra_CarController* own = game && game->player ? game->player->CarController() : nullptr;
    return registry && std::ranges::any_of(registry->allVehicles, [&](const Motra_CarController* car) {
               return car && car != own && Distance(car->Object().Position(), position) < SafeDistance();
           });
}

}  // namespace

void AOstrel_MultiplayerMissionBase::PreAssignSpawnIndex(int actorNumber, int spawnIndex) {
    if (actorNumber < 1) return Ostrel::DebugLogError("Invalid actor number {} for spawn assignment!", actorNumber);
    // Only a warning: the index is stored all the same, and `GetPlayerSpawnPosition` clamps it
    // when the start has child positions.
    if (spawnIndex < 0 || spawnIndex >= maxPlayersForMission)
        Ostrel::DebugLogWarning("Spawn index {} out of range for {} (max: {})", spawnIndex, Type().name,
                                maxPlayersForMission);
    playerSpawnAssignments[actorNumber] = spawnIndex;
    Ostrel::DebugLog("Pre-assigned spawn index {} to player {}", spawnIndex, actorNumber);
    // Stays one above the highest index given so far: assigning 0, 3 and 1 leaves it at 1, 4 and
    // 4.
    if (spawnIndex >= nextSpawnIndex) nextSpawnIndex = RoundToInt(spawnIndex + 1.0);
}

void AOstrel_MultiplayerMissionBase::AssignDefaultSlots() {
    // Slots that were assigned before win; the default only fills an empty table.
    if (!playerSpawnAssignments.empty()) return;
    // With 6 players and a limit of 4, the first four in the room's list get slots 0 to 3 and the
    // other two become bystanders. A limit of 0 still gives one slot.
    const int count = std::min<int>(Net().Players().size(), std::max(1, maxPlayersForMission));
    for (int slot = 0; slot < count; ++slot) PreAssignSpawnIndex(Net().Players()[slot].actor, slot);
}

void AOstrel_MultiplayerMissionBase::ClearSlots() {
    playerSpawnAssignments.clear();
    nextSpawnIndex = 0;
}

bool AOstrel_MultiplayerMissionBase::HasParticipant(const Ostrel_Player& player) const {
    const NetView* view = player.NetViewComp();
    // Alone, every player takes part. In a room, it is the owner of the car's network view who
    // must hold a slot.
    return !Ostrel::IsMultiplayer() || (view && playerSpawnAssignments.contains(view->Owner()));
}

bool AOstrel_MultiplayerMissionBase::IsBystander() const {
    return Ostrel::IsMultiplayer() && !playerSpawnAssignments.contains(Net().LocalActor());
}

std::optional<Pose> AOstrel_MultiplayerMissionBase::GetPlayerSpawnPosition(int actorNumber) {
    const auto assigned = playerSpawnAssignments.find(actorNumber);
    if (assigned == playerSpawnAssignments.end()) {
        Ostrel::DebugLogError("Player {} doesn't have a spawn assignment!", actorNumber);
        return {};
    }
    if (!transportToThisLocation) {
        Ostrel::DebugLogError("No spawn position available for player {}", actorNumber);
        return {};
    }
    const SceneObject& start = transportToThisLocation->Object();
    const int slots = start.Children().size();
    // A start without children spreads the players along the fixed `kRight` axis, whatever way the
    // start faces. At a safe distance of 5, slot 0 is on the start itself and slot 2 is 10 away
    // from it.
    if (slots == 0) {
        Ostrel::DebugLogWarning("Using fallback spawn position for player {}", actorNumber);
        return Pose{start.Position() + kRight * (SafeDistance() * assigned->second), start.Rotation()};
    }
    // Too few places refuse every player, also one whose own index would exist.
    if (slots < maxPlayersForMission) {
        Ostrel::DebugLogError("{}: Not enough spawn positions! Need {}, have {}", Type().name, maxPlayersForMission,
                              slots);
        return {};
    }
    // Keeps the index inside the children: with a limit of 4, an assigned 6 becomes 3. A limit of
    // 0 or less makes all children usable.
    const int usable = maxPlayersForMission > 0 ? maxPlayersForMission : slots;
    const Pose pose = FreeSlotPose(actorNumber, ClampInt(assigned->second, 0, usable - 1));
    Ostrel::DebugLog("Spawning player {} at position {}", actorNumber, Text::Of(pose.position));
    return pose;
}

// Needs a start and a valid child index, which the caller has checked. A blocked place is swapped
// for the first free child in order, which may be one beyond the player limit. The swap is not
// written to the table, so the player keeps the assigned index.
Pose AOstrel_MultiplayerMissionBase::FreeSlotPose(int actorNumber, int slot) const {
    const std::vector<SceneObject*>& slots = transportToThisLocation->Object().Children();
    const SceneObject& own = *slots[slot];
    if (!IsBlocked(own.Position())) return own.WorldPose();

    Ostrel::DebugLogWarning("Spawn position {} blocked for player {}, trying alternatives...", slot, actorNumber);
    for (int other = 0; other < std::ssize(slots); ++other) {
        if (IsBlocked(slots[other]->Position())) continue;
        Ostrel::DebugLog("Found alternative spawn position {} for player {}", other, actorNumber);
        return slots[other]->WorldPose();
    }
    Ostrel::DebugLogWarning("All spawn positions blocked for player {}, applying offset...", actorNumber);
    // The last resort steps aside along the slot's own right: 7 at a safe distance of 5.
    return {own.Position() + own.Right() * (SafeDistance() + 2), own.Rotation()};
}

// Prefers the holder of slot 0, then the first other player with a slot, then the master. With
// actor 2 in slot 1 and actor 3 in slot 0, actor 3 is chosen, or actor 2 if 3 is excluded. Null
// means that there is no master.
const NetPlayer* AOstrel_MultiplayerMissionBase::GetAIOwner(int excludeActorNumber) const {
    const NetPlayer* master = Net().Master();
    if (!master) return nullptr;
    // Passes over the excluded actor and those that `FindPlayer` does not find, since the table
    // can still hold players who have left.
    const auto candidate = [&](int actor) { return actor != excludeActorNumber ? Net().FindPlayer(actor) : nullptr; };
    for (const auto& [actor, slot] : playerSpawnAssignments)
        if (slot == 0 && candidate(actor)) return candidate(actor);
    // The master has the lowest number, so it comes first if it holds a slot.
    for (const auto& [actor, slot] : playerSpawnAssignments)
        if (candidate(actor)) return candidate(actor);
    return master;
}

AOstrel_MultiplayerMissionBase::Errors AOstrel_MultiplayerMissionBase::GetBaseErrors() const {
    if (!transportToThisLocation) return {"Transport To This Location is not assigned! Required for player spawning."};
    // Counts only children that carry the position component, while spawning counts all children.
    // An empty result means no errors.
    const int slots = transportToThisLocation->Slots().size();
    if (slots >= maxPlayersForMission) return {};
    return {fmt::format("Need at least {} child spawn positions! Found {}. Use 'Create Child Positions' button.",
                        maxPlayersForMission, slots)};
}
