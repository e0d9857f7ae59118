/*
 * Runs the race from the start grid to the verdict. Each frame it gives cars their positioners,
 * counts the computer's racers, works out the local player's place and then checks for an end.
 * Spawned or found racers go through Enter, which puts them on the grid and on a route. Alone, a
 * finish is judged here and goes straight to Completed; in a room it is reported to the master,
 * and the result comes back through TakeWinner. Both ways end in Completed, where Conclude decides
 * whether the ending still counts.
 */
#include "game/Scripts/Missions/Ostrel_MissionObjective_Race_MP.h"

#include "engine/scene/Scenes.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Race_Finisher_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Race_Vehicle_MP.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "online/client/Network.h"
#include "vehicle/Scripts/AI/Motra_AIWaypointsContainer.h"
#include "vehicle/Scripts/Vehicle/Motra_AI.h"

void Ostrel_MissionObjective_Race_MP::OnCreate() {
    if (!NetViewComp())
        Ostrel::DebugLogError(
            *this, "Ostrel_MissionObjective_Race_MP requires a NetView component! Please add it in the editor.");
    Base::OnCreate();
}

void Ostrel_MissionObjective_Race_MP::OnMissionRestart() {
    // The race's own state is cleared before the base class restarts, so that nothing the base
    // starts can meet places or finish times from the last run.
    remainingRacers = totalRacers = 0;
    localPlayerFinished_ = false;
    playerFinishTimes_.clear();
    RemoveAllPositioners();
    Base::OnMissionRestart();
}

void Ostrel_MissionObjective_Race_MP::OnMultiplayerInitialize() {
    Base::OnMultiplayerInitialize();
    if (ShouldUseAIRacers()) Ostrel::DebugLog("AI racer spawn complete. Count: {}", spawnedRacers_.size());
}

void Ostrel_MissionObjective_Race_MP::OnResetPlayerProperties() {
    Base::OnResetPlayerProperties();
    Net().SetPlayerProperties({{"totalDistance", 0.f}, {"finishTime", 0.0}});
}

void Ostrel_MissionObjective_Race_MP::OnFrame() {
    Base::OnFrame();
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    if (!game || IsBystander()) return;
    // The order matters: a car needs its positioner before it can be ranked, and
    // HaveAllRacersFinished below reads the count made here.
    EnsureAllPlayersHavePositioners();
    CountRacers();
    percentage = UpdateRacePositions(game->player);
    // Stays at least 1 while no car has a positioner, so the place is never shown out of 0.
    percentageOver = std::max<size_t>(1, positioners.size());
    PublishDistance(game->player);

    // The local timer can lose the race in either mode. Alone, the race is also lost once no
    // active racer is still driving and at least one has finished. In a room that second verdict
    // belongs to JudgeRacers, because all clients need the same answer.
    if (RunLocalTimer() || (!Ostrel::IsMultiplayer() && HaveAllRacersFinished()))
        Completed(false);
    else
        JudgeRacers();
}

// The computer's racers

bool Ostrel_MissionObjective_Race_MP::ShouldUseAIRacers() const {
    return !Ostrel::IsMultiplayer() || useAIRacersInMultiplayer;
}

void Ostrel_MissionObjective_Race_MP::SpawnRivals() {
    for (size_t i = 0; i < aiRacerPrefabs.size(); ++i) {
        // The index ties a template to its grid place and route. An empty template is skipped
        // without shifting the others: if template 0 is empty, template 1 still takes place 1 and
        // route 1.
        AOstrel_Vehicle* racer = aiRacerPrefabs[i] ? SpawnRival(*aiRacerPrefabs[i], GridPlace(i)) : nullptr;
        if (!racer) continue;
        spawnedRacers_.emplace_back(racer);
        Enter(*racer, i < aiRoutes.size() ? aiRoutes[i].Get() : nullptr);
    }
    Ostrel::DebugLog("Spawned {} AI racers", spawnedRacers_.size());
}

Pose Ostrel_MissionObjective_Race_MP::GridPlace(size_t index) const {
    if (index < aiSpawnPositions.size() && aiSpawnPositions[index]) return aiSpawnPositions[index]->WorldPose();
    Ostrel::DebugLogWarning("No AI spawn position for index {}, using fallback", index);
    // Fallback places are 5 apart, starting at 10: index 0 gives 10, index 1 gives 15, index 2
    // gives 20.
    return BehindStart(5 * index + 10);
}

void Ostrel_MissionObjective_Race_MP::ListRacers() {
    const std::vector<Racer*> found = Scenes::FindAll<Racer>(Search::InactiveToo);
    spawnedRacers_.assign(found.begin(), found.end());
}

bool Ostrel_MissionObjective_Race_MP::FindRivals() {
    ListRacers();
    for (AOstrel_Vehicle* racer : spawnedRacers_) Enter(*racer, nullptr);
    // False means that fewer racers exist than there are templates. Those already found have been
    // entered all the same, and another call lists and enters them afresh.
    return spawnedRacers_.size() >= aiRacerPrefabs.size();
}

void Ostrel_MissionObjective_Race_MP::WarnOfMissingRivals() const {
    Ostrel::DebugLogWarning("Non-owner could not find spawned AI racers within timeout.");
}

void Ostrel_MissionObjective_Race_MP::Enter(AOstrel_Vehicle& racer, Motra_AIWaypointsContainer* route) {
    LineUp(racer);
    if (auto* own = racer.As<Racer>()) own->SetMissionReference(*this);
    if (Motra_AI* driver = racer.AI()) {
        driver->waypointsContainer = route ? route : waypointPath.Get();
        // The closest waypoint is looked up after the container is set, since the index has to
        // belong to the new route.
        driver->currentWaypointIndex = driver->GetClosestWaypoint();
    }
}

void Ostrel_MissionObjective_Race_MP::RemoveRivals() {
    // The list is emptied before the first removal, so nothing that runs during the loop sees
    // racers that are half gone.
    for (AOstrel_Vehicle* racer : std::exchange(spawnedRacers_, {})) RemoveRival(racer);
}

std::vector<AOstrel_Vehicle*> Ostrel_MissionObjective_Race_MP::Rivals() const {
    std::vector<AOstrel_Vehicle*> active;
    for (AOstrel_Vehicle* racer : spawnedRacers_)
        if (racer && racer->Object().IsActive()) active.push_back(racer);
    return active;
}

// The total takes in finished, inactive and vanished racers, while the remainder holds those still
// driving. With three racers, one finished and one inactive, totalRacers is 3 and remainingRacers
// is 1.
void Ostrel_MissionObjective_Race_MP::CountRacers() {
    totalRacers = spawnedRacers_.size();
    remainingRacers = std::ranges::count_if(spawnedRacers_, [](const AOstrel_Vehicle* racer) {
        return racer && racer->Object().IsActive() && !racer->finished;
    });
}

// HaveAllRacersFinished needs this beside the zero count: with no racers at all, or only inactive
// ones that never finished, nothing remains, yet nobody has won.
bool Ostrel_MissionObjective_Race_MP::HasRacerFinished() const {
    return std::ranges::any_of(spawnedRacers_, [](const AOstrel_Vehicle* racer) { return racer && racer->finished; });
}

// The finish

void Ostrel_MissionObjective_Race_MP::PlayerFinished(int actorNumber, double finishTime) {
    if (missionCompleted) return;
    if (!Ostrel::IsMultiplayer()) {
        // The emplace keeps the first time stored for an actor, so a second crossing cannot change
        // it.
        playerFinishTimes_.emplace(actorNumber, finishTime);
        Completed(CheckIfPlayerWon(actorNumber, finishTime));
    } else if (actorNumber != Net().LocalActor()) {
        RegisterPlayerFinishFromRPC(actorNumber, finishTime);
    } else if (IsCurrent()) {
        localPlayerFinished_ = true;
        ReportFinish(finishTime);
    }
}

bool Ostrel_MissionObjective_Race_MP::CheckIfPlayerWon(int actorNumber, double finishTime) const {
    // Only a strictly earlier time of another actor counts, so a tie does not lose. Alone, the
    // single entry is the player's own, and LocalPlayerLeads makes the decision.
    const auto isEarlier = [&](const auto& other) { return other.first != actorNumber && other.second < finishTime; };
    return std::ranges::none_of(playerFinishTimes_, isEarlier) && LocalPlayerLeads();
}

bool Ostrel_MissionObjective_Race_MP::TakeWinner(int winnerActor) {
    OnRaceCompletedFromRPC(winnerActor);
    return true;
}

void Ostrel_MissionObjective_Race_MP::OnRaceCompletedFromRPC(int winnerActorNumber) {
    const bool won = Ostrel::IsMultiplayer() && winnerActorNumber == Net().LocalActor();
    if (!won && Ostrel::IsMultiplayer() && !missionCompleted && !IsBystander())
        Ostrel_GameplayManager::ShowRaceWinner(winnerActorNumber);
    Completed(won);
}

void Ostrel_MissionObjective_Race_MP::Completed(bool success) {
    if (!Conclude()) return;
    if (Ostrel::IsMultiplayer() && success)
        Ostrel_GameplayManager::ShowRaceWinner(Net().LocalActor());
    else if (Ostrel::IsMultiplayer())
        Ostrel_UI_Informer::Show("Race finished! Better luck next time!",
                                 "Keep practicing to improve your racing skills.");
    CompleteMission(success);
}

Ostrel_MissionObjective_Race_MP::Errors Ostrel_MissionObjective_Race_MP::CheckErrors() {
    Errors errors = GetBaseErrors();
    if (maxPlayersForMission < 2 || maxPlayersForMission > 4) errors.push_back("A race is for 2 to 4 players.");
    // Called before the emptiness test, so that the test sees the list as this call leaves it.
    if (waypointPath) waypointPath->GetAllWaypoints();
    if (!waypointPath || waypointPath->waypoints.empty()) errors.push_back("The race has no path, or an empty one.");
    if (!finisher) errors.push_back("The race has no finish line.");
    if (useAIRacersInMultiplayer && (aiRacerPrefabs.empty() || aiRacerPrefabs.size() != aiSpawnPositions.size()))
        errors.push_back("Racers in a room need templates, and one spawn position for each.");
    return errors;
}
