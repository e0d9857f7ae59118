/*
 * Keeps the running order of the cars. A car is tracked by an Ostrel_RacePositioner on its own
 * object, and `positioners` lists those in use. EnsureAllPlayersHavePositioners adds the cars that
 * lack one, UpdateRacePositions drops the dead ones, sorts the rest and reads off the local
 * player's place, and PublishDistance sends its progress to the room. LocalPlayerLeads compares
 * the same distances when a finish is judged, so its answer is as fresh as the positioners' last
 * update.
 */
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Race_MP.h"
#include "game/Scripts/Missions/Ostrel_RacePositioner.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "online/client/Network.h"
#include "vehicle/Scripts/AI/Motra_AIWaypointsContainer.h"

namespace {

Ostrel_Player* LocalPlayer() {
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    return game ? game->player.Get() : nullptr;
}

}  // namespace

Ostrel_RacePositioner* Ostrel_MissionObjective_Race_MP::EnsurePositioner(SceneObject* target) const {
    if (!target) {
        Ostrel::DebugLogWarning("EnsurePositioner: Target GameObject is null");
        return nullptr;
    }
    // Remembered so that a failure removes only a positioner added by this call; one that was
    // already on the object stays.
    const bool isNew = !target->Get<Ostrel_RacePositioner>();
    auto& positioner = target->GetOrAdd<Ostrel_RacePositioner>();
    if (!positioner.ConfigurePath(waypointPath)) {
        Ostrel::DebugLogWarning("EnsurePositioner: Failed to configure positioner for {}", target->name);
        if (isNew) DestroyNow(&positioner);
        return nullptr;
    }
    // Progress starts from zero for a reused positioner as well, or a car would carry over its
    // distance.
    positioner.currentWaypointIndex = 0;
    positioner.totalDistance = 0;
    return &positioner;
}

// Cars are matched by scene object, so a player, a racer or another component on that object leads
// to the same positioner. A null car gives null.
Ostrel_RacePositioner* Ostrel_MissionObjective_Race_MP::PositionerOf(const Component* car) const {
    const auto found = std::ranges::find_if(positioners, [car](const Ostrel_RacePositioner* positioner) {
        return car && positioner && &positioner->Object() == &car->Object();
    });
    return found == positioners.end() ? nullptr : found->Get();
}

void Ostrel_MissionObjective_Race_MP::SetupPositioners() {
    // Removal also clears the failed-path mark, so the path gets a new try here.
    RemoveAllPositioners();
    EnsureAllPlayersHavePositioners();
}

void Ostrel_MissionObjective_Race_MP::RemoveAllPositioners() {
    // At once, or a new run would take up one that is about to go.
    for (Ostrel_RacePositioner* positioner : std::exchange(positioners, {})) DestroyNow(positioner);
    pathIsUsable_ = true;
    positionersInitialized_ = false;
}

void Ostrel_MissionObjective_Race_MP::EnsureAllPlayersHavePositioners() {
    // The first pass of a run takes up everybody who is there; whoever comes after has joined late.
    const bool late = positionersInitialized_ && Ostrel::IsMultiplayer();
    for (const Ostrel_Player* player : missionPlayers) {
        if (!NeedsPositioner(player)) continue;
        const bool taken = Track(*player);
        if (late && taken) Ostrel::DebugLog("Added late-join positioner for player: {}", player->Object().name);
        if (late && !taken)
            Ostrel::DebugLogWarning("Failed to add positioner for late-joining player: {}", player->Object().name);
    }
    // The local player may not be in missionPlayers. If it is, the loop above has already tracked
    // it and NeedsPositioner says no, so it cannot be listed twice.
    if (NeedsPositioner(LocalPlayer())) Track(*LocalPlayer());
    for (const AOstrel_Vehicle* racer : spawnedRacers_)
        if (NeedsPositioner(racer)) Track(*racer);
    positionersInitialized_ = true;
}

bool Ostrel_MissionObjective_Race_MP::NeedsPositioner(const Component* car) const {
    return pathIsUsable_ && car && car->Object().IsActive() && !PositionerOf(car);
}

bool Ostrel_MissionObjective_Race_MP::Track(const Component& car) {
    Ostrel_RacePositioner* positioner = EnsurePositioner(&car.Object());
    if (positioner)
        positioners.emplace_back(positioner);
    else
        pathIsUsable_ = false;
    return positioner;
}

// Missing positioners go last, and two missing ones are equal, as the sort requires. The larger
// totalDistance leads; on a tie, the smaller curDistance does. With 120 and 8 against 120 and 3,
// the second is ahead.
bool Ostrel_MissionObjective_Race_MP::SortOrder(const Ostrel_RacePositioner* a, const Ostrel_RacePositioner* b) {
    if (!a || !b) return a != nullptr;
    return a->totalDistance != b->totalDistance ? a->totalDistance > b->totalDistance : a->curDistance < b->curDistance;
}

int Ostrel_MissionObjective_Race_MP::UpdateRacePositions(const Ostrel_Player* player) {
    // Must come before the sort and the search, so that a car which has left or been switched off
    // does not hold a place. The positioners are only taken off the list here, not destroyed.
    std::erase_if(positioners, [](const Ostrel_RacePositioner* positioner) {
        return !positioner || !positioner->IsValid() || !positioner->Object().IsActive();
    });
    std::ranges::sort(positioners, SortOrder);
    const Ostrel_RacePositioner* own = PositionerOf(player);
    if (!own) return 0;
    currentTarget = own->currentWaypoint->Position();
    // The list is sorted with the leader first, so index 0 becomes place 1 and index 2 becomes
    // place 3.
    return std::ranges::find(positioners, own, &Ref<Ostrel_RacePositioner>::Get) - positioners.begin() + 1;
}

bool Ostrel_MissionObjective_Race_MP::LocalPlayerLeads() const {
    const Ostrel_RacePositioner* own = PositionerOf(LocalPlayer());
    // Rivals gives active racers only, so one that was switched off cannot cost the player the
    // win, even if it had finished. If either side has no positioner, the distances are not
    // compared. A racer at 500 beats a player at 499, but not one at 500.
    for (const AOstrel_Vehicle* racer : Rivals()) {
        const Ostrel_RacePositioner* theirs = PositionerOf(racer);
        if (racer->finished) {
            Ostrel::DebugLog("Player cannot win - AI racer {} finished first", racer->Object().name);
            return false;
        }
        if (own && theirs && theirs->totalDistance > own->totalDistance) {
            Ostrel::DebugLog("Player cannot win - AI racer {} has greater distance ({} vs {})", racer->Object().name,
                             theirs->totalDistance, own->totalDistance);
            return false;
        }
    }
    return true;
}

void Ostrel_MissionObjective_Race_MP::PublishDistance(const Ostrel_Player* player) {
    const Ostrel_RacePositioner* own = PositionerOf(player);
    if (!own || !Ostrel::IsMultiplayer() || localPlayerFinished_) return;
    if (Clock::RealTime() - lastPositionSyncTime_ < POSITION_SYNC_INTERVAL) return;
    lastPositionSyncTime_ = Clock::RealTime();
    Net().SetPlayerProperties({{"totalDistance", own->totalDistance}});
}
