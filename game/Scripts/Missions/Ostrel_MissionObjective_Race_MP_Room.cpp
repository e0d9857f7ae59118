/*
 * Settles the race in a room, where the master alone decides. Players' finishes reach
 * RegisterPlayerFinishFromRPC, the first of them starts a short wait, and DetermineWinner then
 * picks the earliest. Racers' finishes are marked on each client and passed on by the master; if
 * all of them finish before any player has reported, JudgeRacers announces that no player won.
 * Both routes end in Announce, which lets one result through per run. A client that takes no part
 * polls the racers on a timer instead.
 */
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Race_Finisher_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Race_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Race_Vehicle_MP.h"
#include "game/Scripts/Ostrel.h"
#include "online/client/Network.h"

namespace {

constexpr double kWatchInterval = 0.03;  // s; the fastest car is on the line for longer

}  // namespace

void Ostrel_MissionObjective_Race_MP::ListCalls(NetCalls& calls) {
    calls.Add("RPC_AIRacerFinished", &Self::RPC_AIRacerFinished, From::Master);
}

void Ostrel_MissionObjective_Race_MP::ResetArbitration() {
    allPlayerFinishTimes_.clear();
    winnerDetermined_ = false;
    // A wait left running would call DetermineWinner on the list just emptied, and
    // std::ranges::min needs at least one element.
    gracePeriod_.Stop();
}

void Ostrel_MissionObjective_Race_MP::OnRoomRunOpened() {
    ResetArbitration();
    watch_.Stop();
    if (!UsesRivals() || TakesPart(Net().LocalActor())) return;
    // Racers listed in an earlier run are dropped, so the watch searches the scene again.
    spawnedRacers_.clear();
    watch_ = Every(kWatchInterval, kWatchInterval, [this] { WatchRacersFromAside(); });
}

void Ostrel_MissionObjective_Race_MP::OnTakeOver() {
    Ostrel::DebugLog("Race_MP: New master taking over race management.");
    ResetArbitration();
    // The racers' own check announces it.
    if (missionStarted && HaveAllRacersFinished()) Ostrel::DebugLog("Race_MP: New master detected AI win condition.");
}

// The computer's finishes

/// A bystander may be or become the master, and its finish line is switched off with the mission.
void Ostrel_MissionObjective_Race_MP::WatchRacersFromAside() {
    if (!IsRoomRunOpen()) return watch_.Stop();
    if (spawnedRacers_.size() < aiRacerPrefabs.size()) ListRacers();
    for (AOstrel_Vehicle* racer : spawnedRacers_)
        if (racer && finisher && finisher->Reaches(racer->Object().Position())) AIRacerFinished(*racer->As<Racer>());
    CountRacers();
    JudgeRacers();
}

void Ostrel_MissionObjective_Race_MP::AIRacerFinished(Racer& aiRacer) {
    // Trigger and watch can report the same racer many times, the watch on each tick while it is
    // near the line. This lets the first report through, so the call goes out once.
    if (aiRacer.finished) return;
    aiRacer.Finished();
    const int viewID = aiRacer.NetViewComp() ? aiRacer.NetViewComp()->ViewId() : -1;
    // Every client marks the racer for itself, but only the master tells the others. A racer
    // without a NetView has -1 here and stays a local matter, since the others could not look it
    // up.
    if (!Net().IsMaster() || viewID <= 0 || !NetViewComp()) return;
    NetViewComp()->Call("RPC_AIRacerFinished", To::Others, viewID);
    Ostrel::DebugLog("Race_MP: AI racer {} finished (ViewID: {}), syncing to all clients", aiRacer.Object().name,
                     viewID);
}

void Ostrel_MissionObjective_Race_MP::RPC_AIRacerFinished(int viewID) {
    const NetView* view = NetView::Find(viewID);
    Racer* racer = view ? view->Object().Get<Racer>() : nullptr;
    if (!racer)
        return Ostrel::DebugLogWarning("Race_MP: RPC_AIRacerFinished - Could not find AI racer with ViewID {}", viewID);
    if (racer->finished) return;
    racer->Finished();
    Ostrel::DebugLog("Race_MP: RPC - AI racer {} marked as finished (ViewID: {})", racer->Object().name, viewID);
}

void Ostrel_MissionObjective_Race_MP::JudgeRacers() {
    // Once a player's finish is registered, the racers can no longer take the race this way; the
    // outcome then rests with the wait or with the announcement already made.
    if (IsArbiter() && allPlayerFinishTimes_.empty() && HaveAllRacersFinished())
        Announce(Ostrel_GameplayManager::kNoActor);
}

// The players' finishes

void Ostrel_MissionObjective_Race_MP::SendFinishReport(int actorNumber, double finishTime) {
    if (Net().IsMaster())
        RegisterPlayerFinishFromRPC(actorNumber, finishTime);
    else if (const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance())
        game->SendMissionRPC_PlayerFinished(actorNumber, finishTime, ViewId());
}

bool Ostrel_MissionObjective_Race_MP::TakeFinish(int actorNumber, double finishTime) {
    RegisterPlayerFinishFromRPC(actorNumber, finishTime);
    return true;
}

void Ostrel_MissionObjective_Race_MP::RegisterPlayerFinishFromRPC(int actorNumber, double finishTime) {
    // The run may be closed by now: the first player whose time runs out closes it.
    if (!Net().IsMaster() || !IsCompeting(actorNumber)) return;
    if (std::ranges::count(allPlayerFinishTimes_, actorNumber, &Finish::actor)) return;
    allPlayerFinishTimes_.push_back({actorNumber, finishTime});
    Ostrel::DebugLog("Race_MP: Registered finish for player {} at time {}", actorNumber, finishTime);

    // Only the first finish starts the clock; later ones just join the list. If 61.2 arrives first
    // and 60.9 follows 0.3 s later, the wait is still running and 60.9 wins.
    if (allPlayerFinishTimes_.size() > 1) return;
    // A racer was over the line before this report came, so there is nothing to wait for.
    if (HasRacerFinished())
        Announce(Ostrel_GameplayManager::kNoActor);
    else
        gracePeriod_ = After(WINNER_GRACE_PERIOD, [this] { DetermineWinner(); });
}

void Ostrel_MissionObjective_Race_MP::DetermineWinner() {
    // On equal times, min returns the first element, so the report that arrived first wins.
    const Finish first = std::ranges::min(allPlayerFinishTimes_, {}, &Finish::time);
    Ostrel::DebugLog("Race_MP: Winner determined - player {} with time {}", first.actor, first.time);
    Announce(first.actor);
}

void Ostrel_MissionObjective_Race_MP::Announce(int winnerActor) {
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    // The exchange stands last on purpose: the flag is set only when the message can really be
    // sent, and a second call then finds it set.
    if (game && Net().IsMaster() && !std::exchange(winnerDetermined_, true))
        game->SendMissionRPC_RaceCompleted(winnerActor, ViewId());
}
