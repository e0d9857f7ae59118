/*
 * Follows a room's run on each client, whether or not the local player takes part. The start list
 * stays fixed during the run, while drop-outs and departures decide who still competes. When
 * nobody does, the master ends the run. A finish is both published as a property and reported to
 * the master, so that a new master can recover it.
 */
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Missions/Base/AOstrel_MultiplayerMissionBase.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "online/client/Network.h"

void AOstrel_MultiplayerMissionBase::OpenRoomRun(std::vector<int> actorNumbers) {
    participants_ = std::move(actorNumbers);
    droppedOut_.clear();
    roomRunOpen_ = true;
    // A bystander's object may never have been enabled, so `OnEnable` cannot be relied on for
    // this.
    Net().AddListener(this);
    if (Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance()) game->ResetMissionWinner();
    OnRoomRunOpened();
}

void AOstrel_MultiplayerMissionBase::CloseRoomRun() {
    // A second close does nothing.
    if (!std::exchange(roomRunOpen_, false)) return;
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    // By now the properties may be those of another mission.
    if (HasDroppedOut(Net().LocalActor()) && game && !game->OnMission()) OnResetPlayerProperties();
}

void AOstrel_MultiplayerMissionBase::EndRoomRun() {
    if (!IsArbiter()) return;
    // Closed before the event, so its handlers find the run over and a later `Arbitrate` returns
    // at once.
    CloseRoomRun();
    onRoomRunEnded();
}

bool AOstrel_MultiplayerMissionBase::IsArbiter() const { return roomRunOpen_ && Net().IsMaster(); }

bool AOstrel_MultiplayerMissionBase::IsCompeting(int actorNumber) const {
    return TakesPart(actorNumber) && Net().FindPlayer(actorNumber) && !HasDroppedOut(actorNumber);
}

// Time-outs and departures

bool AOstrel_MultiplayerMissionBase::AllParticipantsTimedOut() const {
    // `none_of` is true for an empty list, so a run without participants has to be ruled out
    // first.
    return !participants_.empty() && std::ranges::none_of(participants_, [&](int actor) { return IsCompeting(actor); });
}

void AOstrel_MultiplayerMissionBase::Arbitrate() {
    if (!IsArbiter() || !AllParticipantsTimedOut()) return;
    OnAllTimedOut();
    EndRoomRun();
}

void AOstrel_MultiplayerMissionBase::Withdraw() {
    if (!roomRunOpen_ || !IsCompeting(Net().LocalActor())) return;
    // Noted here at once, without waiting for the property to come back from the network.
    droppedOut_.insert(Net().LocalActor());
    Net().SetPlayerProperties({{PLAYER_PROP_TIMED_OUT, true}});
}

void AOstrel_MultiplayerMissionBase::DropOut() {
    Ostrel_UI_Informer::Show("Time's up!", "You ran out of time. Other players can still finish.");
    Ostrel::DebugLog("{}: Local player timed out - spectating until mission ends.", LogName());
    if (IsCurrent()) Ostrel_GameplayManager::Instance()->AbandonMission();
    // Switching the object off runs `OnDisable`, whose `Withdraw` publishes the time-out.
    Object().SetActive(false);
}

void AOstrel_MultiplayerMissionBase::OnPlayerPropertiesChanged(const NetPlayer& player, const NetProperties& changed) {
    if (!roomRunOpen_ || !TakesPart(player.actor)) return;
    // Called before the drop-out is noted, so a change that carries another player's time-out
    // still reaches the hook, but later ones do not.
    if (!HasDroppedOut(player.actor)) OnPlayerPropertiesUpdate(player, changed);
    // A change without this key and one that sets it to false both stop here.
    if (changed.Get<bool>(PLAYER_PROP_TIMED_OUT) != true) return;
    droppedOut_.insert(player.actor);
    Arbitrate();
}

void AOstrel_MultiplayerMissionBase::OnPlayerLeft(const NetPlayer& player) {
    if (!IsFollowingRoom()) return;
    if (playerSpawnAssignments.erase(player.actor))
        Ostrel::DebugLog("Cleaned up spawn assignment for disconnected player {} (Actor {})", player.nickname,
                         player.actor);
    OnPlayerDisconnected(player);

    // Counts presence, not competing. Say 1 and 2 took part and 2 has timed out but stayed. When 1
    // leaves, 2 is still found, so this is skipped and `Arbitrate` ends the run through
    // `OnAllTimedOut`. Had 2 left as well, the run would end here without that hook.
    if (IsArbiter() && std::ranges::none_of(participants_, [](int actor) { return Net().FindPlayer(actor); })) {
        Ostrel::DebugLog("Mission cancelled - all participants left (last: {})", player.nickname);
        EndRoomRun();
    }
    Arbitrate();
}

void AOstrel_MultiplayerMissionBase::OnRoomLeft() {
    // A player who is under way plays on alone.
    roomRunOpen_ = false;
    participants_.clear();
    droppedOut_.clear();
    // While this is set `RunLocalTimer` does not count, so clearing it lets the timer go on for a
    // player who continues alone.
    localFinishTime_.reset();
    awaitingResult_.Stop();
}

void AOstrel_MultiplayerMissionBase::OnRoomJoined() {
    // The room knows nothing of a run that began outside it, and would never end it.
    if (IsRunning()) CompleteMission(false);
}

// Finishes

void AOstrel_MultiplayerMissionBase::ReportFinish(double finishTime) {
    // Holds for one run: `ClearRun` resets it.
    if (localFinishTime_) return;
    localFinishTime_ = finishTime;
    Net().SetPlayerProperties({{"finished", true}, {"finishTime", finishTime}});
    // The wait starts before the report. If the report brings the result at once,
    // `CompleteMission` can stop the wait; started afterwards, it would outlive the run's end.
    awaitingResult_ = Start(AwaitResult());
    SendFinishReport(Net().LocalActor(), finishTime);
}

// With the first report at 0 s, the retries go out at 10 and 20 s and the fallback comes at 30 s,
// in real time.
Routine AOstrel_MultiplayerMissionBase::AwaitResult() {
    for (int retry = 1; retry <= MAX_FINISH_RETRIES; ++retry) {
        co_await RealSeconds(MASTER_RESPONSE_TIMEOUT);
        Ostrel::DebugLogWarning("{}: Master response timeout - retrying ({}/{}).", LogName(), retry,
                                MAX_FINISH_RETRIES);
        // The time has a value as long as this routine runs, because `ClearRun` and `OnRoomLeft`
        // reset it and stop the routine together.
        SendFinishReport(Net().LocalActor(), *localFinishTime_);
    }
    co_await RealSeconds(MASTER_RESPONSE_TIMEOUT);
    Ostrel::DebugLogWarning("{}: Master response timeout - max retries reached, completing locally as fallback.",
                            LogName());
    OnFinishUnanswered();
}

void AOstrel_MultiplayerMissionBase::OnMasterChanged(const NetPlayer& master) {
    if (!IsFollowingRoom()) return;
    Ostrel::DebugLog("Master client switched to {}", master.nickname);
    OnMasterClientSwitched(master);
    if (IsArbiter()) {
        // Derived classes prepare for the role before the recovered finishes arrive.
        OnTakeOver();
        RecoverFinishes();
    } else if (awaitingResult_.IsRunning()) {
        Ostrel::DebugLog("{}: Master switched - resending finish request to new master.", LogName());
        // The wait starts over, so the new master gets the full number of retries.
        awaitingResult_.Stop();
        awaitingResult_ = Start(AwaitResult());
        SendFinishReport(Net().LocalActor(), *localFinishTime_);
    }
}

void AOstrel_MultiplayerMissionBase::RecoverFinishes() {
    // Sorted by time, with equal times kept: finishes at 61.2 and 58.9 are reported as 58.9, then
    // 61.2. A finisher without a time gets the room's present time.
    std::multimap<double, int> finishers;
    for (const NetPlayer& player : Net().Players())
        if (IsCompeting(player.actor) && player.properties.Get<bool>("finished") == true)
            finishers.emplace(player.properties.Get<double>("finishTime").value_or(Net().RoomTime()), player.actor);
    // The earliest first, since the first report may decide.
    for (const auto& [finishTime, actor] : finishers) {
        Ostrel::DebugLog("{}: Recovered finishTime = {} for player {}", LogName(), finishTime, actor);
        SendFinishReport(actor, finishTime);
    }
}
