/*
 * Relays mission progress and results between the clients of a room. Each SendMissionRPC method
 * has an RPC handler of the same name on the receiving side, and the mission travels as the id of
 * its NetView, which the handler looks up again. Finishes and requests for a winner go to the
 * master, passed checkpoints and obstacle hits go to the others, and results go to everybody.
 * Handlers pass the news to the mission's IOstrel_RelayedMission interface, and those that end a
 * run go through MissionCompleted.
 */
#include "game/Scripts/Managers/Ostrel_GameplayManager_Send.h"
#include "game/Scripts/Missions/Base/IOstrel_RelayedMission.h"
#include "game/Scripts/Missions/Ostrel_TrailblazerResult.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"

namespace {

// The mission component has to sit on the same object as the NetView. An unknown id and an object
// without a mission both give null.
AOstrel_Mission* FindMission(int viewId) {
    const NetView* view = NetView::Find(viewId);
    return view ? view->Object().Get<AOstrel_Mission>() : nullptr;
}

/// Notes in the log when there is none.
AOstrel_Mission* FindMissionFor(const char* call, int viewId) {
    AOstrel_Mission* mission = FindMission(viewId);
    if (!mission) Ostrel::DebugLog("{}: Mission not found for ViewID {}", call, viewId);
    return mission;
}

// Takes null, so a lookup can be passed straight in and the caller tests a single result.
IOstrel_RelayedMission* Contest(AOstrel_Mission* mission) {
    return mission ? mission->As<IOstrel_RelayedMission>() : nullptr;
}

}  // namespace

// kNoActor as the winner means that an AI car won.
void Ostrel_GameplayManager::ShowRaceWinner(int actor) {
    if (actor == kNoActor)
        Ostrel_UI_Informer::Show("AI won the race!", "Keep practicing to beat the AI racers.");
    else if (actor == Net().LocalActor())
        Ostrel_UI_Informer::Show("You win! First to finish!", "Congratulations! You crossed the finish line first.");
    else
        Ostrel_UI_Informer::Show(NameInToast(actor) + " won the race!",
                                 "Keep practicing to improve your racing skills.");
}

bool Ostrel_GameplayManager::IsPlaying(const AOstrel_Mission* mission) const {
    // Also false for a null mission, even when currentMission is null too, because
    // IsLocalPlayerInMission refuses null. The result handlers rely on this and pass their lookup
    // in untested.
    return currentMission == mission && IsLocalPlayerInMission(mission);
}

// Reports of progress

void Ostrel_GameplayManager::SendMissionRPC_PlayerFinished(int actorNumber, double finishTime,
                                                           int missionViewID) const {
    Send("RPC_Mission_PlayerFinished", To::Master, actorNumber, finishTime, missionViewID);
}

void Ostrel_GameplayManager::RPC_Mission_PlayerFinished(int actorNumber, double finishTime, int missionViewID) {
    // Finishes are judged in one place, so a client that is not the master drops the report.
    if (!Net().IsMaster()) return;
    IOstrel_RelayedMission* race = Contest(FindMission(missionViewID));
    // The same warning covers an unknown mission, one that is not relayed, and a finish that the
    // race did not take.
    if (!race || !race->TakeFinish(actorNumber, finishTime))
        Ostrel::DebugLogWarning("RPC_Mission_PlayerFinished: Race mission not found for ViewID {}", missionViewID);
}

void Ostrel_GameplayManager::SendMissionRPC_CheckpointPassed(int actorNumber, int checkpointIndex,
                                                             int missionViewID) const {
    // The sender is not among the receivers, so its own pass does not come back to it through this
    // call.
    Send("RPC_Mission_CheckpointPassed", To::Others, actorNumber, checkpointIndex, missionViewID);
}

void Ostrel_GameplayManager::RPC_Mission_CheckpointPassed(int actorNumber, int checkpointIndex, int missionViewID) {
    AOstrel_Mission* mission = FindMissionFor("RPC_Mission_CheckpointPassed", missionViewID);
    // A missing mission has been logged by the lookup already. The warning is for a mission that
    // is not relayed or did not take the pass.
    if (mission && !(Contest(mission) && Contest(mission)->TakeCheckpointPass(actorNumber, checkpointIndex)))
        Ostrel::DebugLogWarning("RPC_Mission_CheckpointPassed: Found mission is not a Checkpoint mission.");
}

void Ostrel_GameplayManager::SendMissionRPC_ObstacleHit(int actorNumber, int obstacleIndex, int missionViewID) const {
    Send("RPC_Mission_ObstacleHit", To::Others, actorNumber, obstacleIndex, missionViewID);
}

void Ostrel_GameplayManager::RPC_Mission_ObstacleHit(int actorNumber, int obstacleIndex, int missionViewID) {
    IOstrel_RelayedMission* contest = Contest(FindMissionFor("RPC_Mission_ObstacleHit", missionViewID));
    if (!contest) return;
    // Anyone else could knock every cone down for all. A client that entered during the run knows no competitors.
    if (!contest->IsCompeting(actorNumber))
        return Ostrel::DebugLog("RPC_Mission_ObstacleHit: Actor {} is not competing - ignored.", actorNumber);
    // The car may not be registered on this client. The hit still counts then, only without a
    // position.
    const Ostrel_Player* hitter = GetPlayerByActorNumber(actorNumber);
    contest->TakeObstacleHit(obstacleIndex, hitter ? std::optional(hitter->Object().Position()) : std::nullopt);
}

void Ostrel_GameplayManager::SendMissionRPC_RequestWinnerAnnouncement(int finisherActor, double finishTime,
                                                                      int missionViewID) const {
    Send("RPC_Mission_RequestWinnerAnnouncement", To::Master, finisherActor, finishTime, missionViewID);
}

void Ostrel_GameplayManager::RPC_Mission_RequestWinnerAnnouncement(int finisherActor, double finishTime,
                                                                   int missionViewID) {
    // Only a strictly earlier finish gets through. After 61.2 s has been announced, a report of
    // 60.8 s that arrives later replaces it and is announced as well, while another 61.2 s is
    // dropped, so in a tie the first report stands.
    if (!Net().IsMaster() || finishTime >= earliestMissionFinishTime) return;
    // Anyone else could end the run for all.
    const IOstrel_RelayedMission* contest = Contest(FindMission(missionViewID));
    if (!contest || !contest->IsCompeting(finisherActor))
        return Ostrel::DebugLogWarning(
            "RPC_Mission_RequestWinnerAnnouncement: ignored, since actor {} is not competing in that mission.",
            finisherActor);
    // Kept until ResetMissionWinner. Without that reset, the time of one run would block slower
    // winners of the next.
    earliestMissionFinishTime = finishTime;
    missionWinnerActorNumber = finisherActor;
    SendMissionRPC_AnnounceWinner(finisherActor, finishTime, missionViewID);
}

// The master's results

void Ostrel_GameplayManager::SendMissionRPC_AnnounceWinner(int winnerActor, double finishTime,
                                                           int missionViewID) const {
    // The master is among the receivers, so it takes the winner in the same handler as the other
    // clients.
    Send("RPC_Mission_AnnounceWinner", To::All, winnerActor, finishTime, missionViewID);
}

// The finish time is left unnamed because only the actor matters here. The parameter stays, as the
// sender passes three values.
void Ostrel_GameplayManager::RPC_Mission_AnnounceWinner(int winnerActor, double, int missionViewID) {
    Ostrel::DebugLog("RPC_Mission_AnnounceWinner received - winner: {}, missionViewID: {}", winnerActor, missionViewID);
    AOstrel_Mission* mission = FindMission(missionViewID);
    if (!mission)
        return Ostrel::DebugLogWarning("RPC_Mission_AnnounceWinner: Mission not found for ViewID {}", missionViewID);

    // The message can arrive after this client has ended the mission or moved on to another, and
    // then it must not touch the run.
    const bool running = currentMission == mission && mission->Object().IsActive();
    if (!(running && Contest(mission) && Contest(mission)->TakeWinner(winnerActor)))
        Ostrel::DebugLogWarning("RPC_Mission_AnnounceWinner: Active mission mismatch or not active. Ignoring.");
}

void Ostrel_GameplayManager::SendMissionRPC_RaceCompleted(int winnerActorNumber, int missionViewID) const {
    Send("RPC_Mission_RaceCompleted", To::All, winnerActorNumber, missionViewID);
}

void Ostrel_GameplayManager::RPC_Mission_RaceCompleted(int winnerActorNumber, int missionViewID) {
    AOstrel_Mission* mission = FindMissionFor("RPC_Mission_RaceCompleted", missionViewID);
    // Has to be asked before MissionCompleted, which makes the default mission current.
    if (!IsPlaying(mission)) return;
    ShowRaceWinner(winnerActorNumber);
    // Each client judges its own outcome. If actor 2 wins, the call is a success on that client
    // and a failure on all the others, and only the winner can be paid.
    MissionCompleted(winnerActorNumber == Net().LocalActor());
    // Uses the pointer looked up above, because currentMission no longer points to this mission.
    // The restart follows the settling, so the old run is finished first.
    if (Contest(mission)) Contest(mission)->RestartMission();
}

void Ostrel_GameplayManager::SendMissionRPC_CheckpointTimeout(int missionViewID) const {
    Send("RPC_Mission_CheckpointTimeout", To::All, missionViewID);
}

void Ostrel_GameplayManager::RPC_Mission_CheckpointTimeout(int missionViewID) {
    AOstrel_Mission* mission = FindMissionFor("RPC_Mission_CheckpointTimeout", missionViewID);
    if (!IsPlaying(mission)) return;
    Ostrel_UI_Informer::Show("Time's up!", "You need to complete all checkpoints to win.");
    // Nobody wins on a timeout, so the mission fails for each client that plays it.
    MissionCompleted(false);
    if (Contest(mission)) Contest(mission)->RestartMission();
}

void Ostrel_GameplayManager::SendMissionRPC_TrailblazerComplete(int winnerActorNumber, int winningHits, int secondHits,
                                                                bool timedOut, int missionViewID) const {
    // The hits and the timeout flag are sent along so that each client can build the same result,
    // without relying on its own count.
    Send("RPC_Mission_TrailblazerComplete", To::All, winnerActorNumber, winningHits, secondHits, timedOut,
         missionViewID);
}

void Ostrel_GameplayManager::RPC_Mission_TrailblazerComplete(int winnerActorNumber, int winningHits, int secondHits,
                                                             bool timedOut, int missionViewID) {
    // The master ended its own run before it sent this.
    if (Net().IsMaster()) return;
    AOstrel_Mission* mission = FindMissionFor("RPC_Mission_TrailblazerComplete", missionViewID);
    if (!mission) return;
    Ostrel::DebugLog("RPC_Mission_TrailblazerComplete received - winner: {}, hits: {}, missionViewID: {}",
                     winnerActorNumber, winningHits, missionViewID);

    const Ostrel_TrailblazerResult result{winnerActorNumber, winningHits, secondHits, timedOut};
    // The mission gets the first chance to take the result, and true means that it has dealt with
    // it. Otherwise the run is ended here, but only for a player who takes part, so that onlookers
    // see no toast and lose no mission of their own.
    if (Contest(mission) && Contest(mission)->TakeTrailblazerResult(result)) return;
    if (!IsPlaying(mission)) return Ostrel::DebugLog("RPC_Mission_TrailblazerComplete: Non-participant ignored.");
    Ostrel::DebugLogWarning(
        "RPC_Mission_TrailblazerComplete: No active trailblazer mission found, completing directly.");
    result.ShowToast();
    MissionCompleted(result.IsLocalWin());
}
