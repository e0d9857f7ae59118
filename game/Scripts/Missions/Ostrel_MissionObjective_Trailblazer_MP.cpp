/*
 * Runs a contest over a list of cones that is played alone or in a room. Alone, OnFrame decides
 * the end: no cone left wins, the local clock running out loses. In a room, local and remote hits
 * both end in NoteConeDown, and the arbiter alone judges, once all cones are down or the time of
 * all participants is up. Its verdict goes out by RPC and through OnTrailblazerCompleteAnnounced,
 * which acts on the first one only. The room's tallies are cleared in OnRoomRunOpened, not in
 * OnMissionRestart.
 */
#include "game/Scripts/Missions/Ostrel_MissionObjective_Trailblazer_MP.h"

#include "engine/core/Text.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Missions/Ostrel_MissionPieces.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "online/client/Network.h"

using namespace Ostrel_MissionPieces;

void Ostrel_MissionObjective_Trailblazer_MP::OnCreate() {
    GatherObstacles();
    Base::OnCreate();
}

void Ostrel_MissionObjective_Trailblazer_MP::GatherObstacles() {
    for (Cone* cone : Object().GetAllInChildren<Cone>(Search::InactiveToo)) AddTrailblazerObstacle(*cone);
}

// Cones are only ever appended, and a listed one is passed over, so GatherObstacles can run again
// without changing an index the room already uses. The pose is taken when the cone is first
// listed; RestartAll pairs it with the cone by index.
void Ostrel_MissionObjective_Trailblazer_MP::AddTrailblazerObstacle(Cone& obstacle) {
    if (IndexIn(obstacles, &obstacle) >= 0) return;
    obstacles.emplace_back(&obstacle);
    defaultPoses_.push_back(obstacle.Object().WorldPose());
}

void Ostrel_MissionObjective_Trailblazer_MP::OnMissionRestart() {
    remainingObstacles = totalObstacles = myHits = 0;
    ResetLocalTimer();
    RestartAll(obstacles, defaultPoses_);
}

void Ostrel_MissionObjective_Trailblazer_MP::OnResetPlayerProperties() {
    Base::OnResetPlayerProperties();
    Net().SetPlayerProperties({{"hits", 0}});
}

void Ostrel_MissionObjective_Trailblazer_MP::OnFrame() {
    Base::OnFrame();
    totalObstacles = obstacles.size();
    remainingObstacles = ShowProgress(*this, obstacles, [](const Cone& cone) { return cone.collided; });
    if (missionCompleted) return;

    // Without the first test, a mission with no cones would be won at once. In a room, the last
    // cone falling ends nothing here, since the arbiter has yet to compare the hits.
    if (totalObstacles > 0 && remainingObstacles == 0 && !Ostrel::IsMultiplayer())
        Completed(true);
    else if (RunLocalTimer())
        Ostrel::IsMultiplayer() ? DropOut() : Completed(false);
}

void Ostrel_MissionObjective_Trailblazer_MP::Completed(bool success) {
    // The flag is set even for a bystander, so OnFrame stops checking for the end, and a second
    // call does nothing.
    if (std::exchange(missionCompleted, true) || IsBystander()) return;
    if (Ostrel::IsMultiplayer())
        Ostrel_UI_Informer::Show(success ? "You win! All obstacles collected!"
                                         : fmt::format("Time's up! You collected {}.", Counted(myHits, "obstacle")));
    CompleteMission(success);
}

// Hits

void Ostrel_MissionObjective_Trailblazer_MP::RegisterLocalPlayerHit(int obstacleIndex) {
    ++myHits;
    if (!Ostrel::IsMultiplayer()) return;
    // Written directly, because OnPlayerPropertiesUpdate ignores the local actor. The property set
    // next carries the same count to the others.
    hits_[Net().LocalActor()] = myHits;
    Net().SetPlayerProperties({{"hits", myHits}});
    if (const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance())
        game->SendMissionRPC_ObstacleHit(Net().LocalActor(), obstacleIndex, ViewId());
    NoteConeDown(obstacleIndex);
}

// An index that names no cone is dropped before it can reach conesDown_. If the local run is over,
// the cone is not knocked over here but still counts as down for the room.
void Ostrel_MissionObjective_Trailblazer_MP::TakeObstacleHit(int obstacleIndex, std::optional<Vec3> hitterPosition) {
    Cone* cone = At(obstacles, obstacleIndex);
    if (!cone) return;
    if (IsRunning()) cone->SyncCollision(hitterPosition.value_or(cone->Object().Position()));
    NoteConeDown(obstacleIndex);
}

void Ostrel_MissionObjective_Trailblazer_MP::NoteConeDown(int obstacleIndex) {
    // A set, so a cone reported by two players counts once towards AreAllDown, though each of them
    // may have counted it as a hit.
    conesDown_.insert(obstacleIndex);
    FinalizeIfAllDown();
}

void Ostrel_MissionObjective_Trailblazer_MP::OnPlayerPropertiesUpdate(const NetPlayer& targetPlayer,
                                                                      const NetProperties& changed) {
    // A reported count is kept within what the list allows: with 10 cones, 12 is stored as 10.
    if (const auto hits = changed.Get<int>("hits"); hits && targetPlayer.actor != Net().LocalActor())
        hits_[targetPlayer.actor] = ClampInt(*hits, 0, obstacles.size());
}

int Ostrel_MissionObjective_Trailblazer_MP::GetHitsForPlayer(const NetPlayer* player) const {
    return player && hits_.contains(player->actor) ? hits_.at(player->actor) : 0;
}

// The room's result

void Ostrel_MissionObjective_Trailblazer_MP::OnRoomRunOpened() {
    GatherObstacles();
    conesDown_.clear();
    hits_.clear();
    resultReceived_ = false;
    finalization_.Stop();
}

// Hits and fallen cones are noted whether or not this client is the arbiter, so a new master can
// judge from its own tallies. The finalization its predecessor had pending has to be started anew.
void Ostrel_MissionObjective_Trailblazer_MP::OnTakeOver() {
    Ostrel::DebugLog("Trailblazer_MP: New master taking over trailblazer management.");
    if (AreAllDown() || AllParticipantsTimedOut())
        Ostrel::DebugLog("Trailblazer_MP: New master detected mission end condition (allHit={}, timerExpired={}).",
                         Text::Of(AreAllDown()), Text::Of(AllParticipantsTimedOut()));
    FinalizeIfAllDown();
}

void Ostrel_MissionObjective_Trailblazer_MP::FinalizeIfAllDown() {
    // The delay lets the last "hits" properties arrive before they are compared. Further reports
    // during it do not restart it.
    if (IsArbiter() && AreAllDown() && !finalization_.IsRunning())
        finalization_ = After(PROPERTY_SYNC_DELAY, [this] { MasterFinalizeTrailblazer(false); });
}

void Ostrel_MissionObjective_Trailblazer_MP::MasterFinalizeTrailblazer(bool timedOut) {
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    // Checked again because the role may have passed on during the delay, or a timeout may have
    // brought a result already.
    if (!game || !IsArbiter() || resultReceived_) return;
    std::map<int, int> hits;
    // Players without a hit are entered with 0, as Judge also goes by how many players there are.
    for (const NetPlayer& player : Net().Players()) hits[player.actor] = GetHitsForPlayer(&player);

    const auto result = Ostrel_TrailblazerResult::Judge(hits, timedOut);
    game->SendMissionRPC_TrailblazerComplete(result.winnerActorNumber, result.winningHits, result.secondHits, timedOut,
                                             ViewId());
    OnTrailblazerCompleteAnnounced(result);
    EndRoomRun();
}

bool Ostrel_MissionObjective_Trailblazer_MP::TakeTrailblazerResult(const Ostrel_TrailblazerResult& result) {
    if (!TakesPart(Net().LocalActor())) return false;
    OnTrailblazerCompleteAnnounced(result);
    return true;
}

void Ostrel_MissionObjective_Trailblazer_MP::OnTrailblazerCompleteAnnounced(const Ostrel_TrailblazerResult& result) {
    // The result is marked as received even if the local player has no part in it, so this client
    // won't judge the run a second time.
    if (std::exchange(resultReceived_, true) || missionEnded || !TakesPart(Net().LocalActor())) return;
    Ostrel::DebugLog("Trailblazer_MP: Result announced - winner: {}, hits: {}", result.winnerActorNumber,
                     result.winningHits);
    result.ShowToast();
    // A player whose time ran out may no longer have this as the current mission; the win or loss
    // is then settled through the manager.
    if (IsCurrent())
        CompleteMission(result.IsLocalWin());
    else if (Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance())
        game->SettleMission(*this, result.IsLocalWin());
}

Ostrel_MissionObjective_Trailblazer_MP::Errors Ostrel_MissionObjective_Trailblazer_MP::CheckErrors() {
    Errors errors = GetBaseErrors();
    // Looks at the children rather than at obstacles, which is not filled from them until
    // OnCreate.
    if (!Object().GetInChildren<Cone>(Search::InactiveToo))
        errors.emplace_back(
            "Missing trailblazer obstacles! Add cone child objects with Ostrel_MissionObjective_TrailblazerItem_MP "
            "component.");
    return errors;
}
