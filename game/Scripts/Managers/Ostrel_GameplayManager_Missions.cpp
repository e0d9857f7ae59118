/*
 * Ends missions and guards the time limit that the room shares. A finished mission is settled with
 * toast, sound and money, switched off, and followed by the default mission, while an abandoned
 * one skips the settling. Extra time is decided by the master: other members ask, and the master
 * checks each request against what the mission's gates and cones can give. The cleanup works on
 * currentMission, so that pointer has to change after RestoreWorld and not before.
 */
#include "engine/core/Text.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager_Send.h"
#include "game/Scripts/Missions/Base/IOstrel_RelayedMission.h"
#include "game/Scripts/Missions/Ostrel_MissionPieces.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Ostrel_Events.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"

namespace {

/// In a room a mission stays active this long, for the messages that are still on their way.
constexpr float kShutdownDelay = 0.3f;  // s

void ShowOutcome(const AOstrel_Mission& mission, bool success) {
    const std::string& title = success ? mission.missionCompletedInfo : mission.missionFailedInfo;
    // A mission without a title for this outcome shows no toast at all, not even the line about
    // the reward. The money is paid in SettleMission all the same.
    if (title.empty()) return;
    if (!success)
        Ostrel_UI_Informer::Show(title, "Try again! Learn from your mistakes and improve.");
    else if (mission.rewardPlayer)
        Ostrel_UI_Informer::Show(fmt::format("{}\nRewarded: $ {}!", title, mission.reward),
                                 "Keep completing missions to earn more rewards.");
    else
        Ostrel_UI_Informer::Show(title, "Great job! Try more challenging missions for rewards.");
}

}  // namespace

void Ostrel_GameplayManager::MissionCompleted(bool success) {
    if (!currentMission)
        return Ostrel::DebugLogWarning(
            "MissionCompleted called but currentMission is null - player may have already exited mission.");
    AOstrel_Mission& mission = *currentMission;

    SettleMission(mission, success);
    // The default mission stays on, because it is the one that becomes current again below.
    if (&mission != defaultMission) ShutDown(mission);
    RestoreWorld();
    Ostrel_Events::Event_OnMissionCompleted();
    ForceNetworkSync();
    // Changed last, so RestoreWorld switches off the objects of the mission that ended, and
    // listeners of the completed event still find that mission as the current one.
    currentMission = defaultMission;
}

// Leaves the mission without toast, sound, money or completed event, and does not switch the
// mission object off.
void Ostrel_GameplayManager::AbandonMission() {
    if (!OnMission()) return;
    RestoreWorld();
    currentMission = defaultMission;
    ForceNetworkSync();
}

void Ostrel_GameplayManager::SettleMission(const AOstrel_Mission& mission, bool success) {
    ShowOutcome(mission, success);
    Ostrel_MissionPieces::PlayOnce(Object(), success ? mission.completedClip : mission.failedClip);
    if (success && mission.rewardPlayer) Ostrel::ChangeMoney(mission.reward);
}

void Ostrel_GameplayManager::RestoreWorld() {
    // Needs a current mission: the pointer is used without a test, so both callers check it first.
    currentMission->SwitchObjects(false);
    Ostrel::ToggleTrafficPermanently(true);
    timeLimit = -1;
}

void Ostrel_GameplayManager::ShutDown(AOstrel_Mission& mission) {
    if (!Ostrel::IsMultiplayer()) return mission.Object().SetActive(false);
    After(kShutdownDelay, [this, ended = Ref(&mission)] {
        // The same mission can be current again when the delay is over. A mission that ended and
        // was started anew 0.1 s later must not be switched off by the old timer.
        if (ended && ended != currentMission) ended->Object().SetActive(false);
    });
}

bool Ostrel_GameplayManager::IsLocalPlayerInMission(const AOstrel_Mission* mission) const {
    if (!mission || !mission->Object().IsActive()) return false;
    const auto* contest = mission->As<IOstrel_RelayedMission>();
    // Only a relayed mission keeps a list of participants. For other missions, or while there is
    // no local car, an active mission counts as the player's own.
    return !contest || !player || contest->HasParticipant(*player);
}

void Ostrel_GameplayManager::ResetMissionWinner() {
    missionWinnerActorNumber = kNoActor;
    // With the largest double as the time to beat, the first real finish of the next run is
    // earlier and gets accepted.
    earliestMissionFinishTime = std::numeric_limits<double>::max();
}

void Ostrel_GameplayManager::AddTime(int seconds) {
    // A member who is not the master changes nothing here and only asks. Outside a room, or
    // without a NetView, the seconds are added on the spot.
    if (Net().InRoom() && NetViewComp() && !Net().IsMaster()) return Send("RPC_RequestAddTime", To::Master, seconds);
    timeLimit += seconds;
    Send("RPC_SyncTimeLimit", To::Others, timeLimit);
}

void Ostrel_GameplayManager::RPC_RequestAddTime(int secondsToAdd, const NetMessageInfo& info) {
    if (!Net().IsMaster()) return;
    AddedTime& added = timeAddedBy_[info.sender];
    const std::string refusal = RefusalToAddTime(secondsToAdd, added.seconds, info.sender);
    if (refusal.empty()) {
        added.seconds += secondsToAdd;
        // The master's own timeLimit is not touched here, since To::All includes the master. With
        // 40 s left and a request for 5, everyone is sent 45, a finished sum and not a step to
        // add.
        return Send("RPC_SyncTimeLimit", To::All, timeLimit + secondsToAdd);
    }
    // A member may ask again and again, and one line says enough.
    if (!std::exchange(added.warned, true))
        Ostrel::DebugLogWarning("RPC_RequestAddTime: ignored {} s from actor {}, and ignores more unlogged: {}.",
                                secondsToAdd, info.sender, refusal);
}

/// A participant gets each gate's or cone's seconds once in a run, and no more than that is theirs to add.
std::string Ostrel_GameplayManager::RefusalToAddTime(int seconds, int addedBefore, int sender) const {
    // An empty string means the request is granted. The mission is tested first because the later
    // checks read currentMission.
    if (!OnMission() || !currentMission->timeLimited) return "no timed mission runs here";
    const auto* contest = currentMission->As<IOstrel_RelayedMission>();
    const Ostrel_Player* car = GetPlayerByActorNumber(sender);
    // In a contest the sender needs a registered car that takes part. In other timed missions a
    // sender without a car passes this check.
    if (contest && !(car && contest->HasParticipant(*car))) return "that player takes no part in the mission";
    const Ostrel_MissionPieces::TimeBonuses bonuses = Ostrel_MissionPieces::TimeBonusesOf(*currentMission);
    // Has to come before the range check, which would otherwise report a range from 1 to 0.
    if (bonuses.largest == 0) return "the mission gives no time";
    if (seconds <= 0 || seconds > bonuses.largest)
        return fmt::format("a gate or cone of the mission gives from 1 to {} s", bonuses.largest);
    // With bonuses of 5, 5 and 10 s the largest is 10 and the total 20. A sender who already got
    // 15 is refused another 10, as 25 is over the total, but may still get 5.
    if (addedBefore + seconds > bonuses.total)
        return fmt::format("all the gates and cones of the mission give {} s", bonuses.total);
    return {};
}

void Ostrel_GameplayManager::RPC_SpawnRoomObject(std::string prefabName, Vec3 position, Quat rotation) {
    // One client creates the object for the whole room. If each receiver did so, there would be a
    // copy for every member.
    if (!Net().IsMaster()) return;
    Ostrel::DebugLog("RPC_SpawnRoomObject: Spawning {} at {}", prefabName, Text::Of(position));
    Net().InstantiateForRoom(prefabName, {position, rotation});
}
