/*
 * Ends runs and keeps the marker's state the same across the room. A participant who finishes
 * reports to the master, which announces the end to all, and each client then runs its own
 * CoolDown. Meanwhile the master streams state and remaining time, which corrects the others and
 * informs late joiners. State changes go through SetState here, so that the cooldown routine, the
 * remaining time and the board stay in step.
 */
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Markers/Ostrel_Marker_MultiplayerMission.h"
#include "game/Scripts/Missions/Base/AOstrel_MultiplayerMissionBase.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Ostrel_Events.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "online/client/Network.h"

// The names must match the strings given to Call and CallPlayer. The last argument says who may
// send: a start, a denial and an end come from the master, and a completion request from a
// participant of the run.
void Ostrel_Marker_MultiplayerMission::ListCalls(NetCalls& calls) {
    calls.Add("RPC_RequestMissionStart", &Self::RPC_RequestMissionStart, From::Anyone);
    calls.Add("RPC_StartMultiplayerMission", &Self::RPC_StartMultiplayerMission, From::Master);
    calls.Add("RPC_MissionStartDenied", &Self::RPC_MissionStartDenied, From::Master);
    calls.Add("RPC_RequestMissionCompletion", &Self::RPC_RequestMissionCompletion, &Self::IsParticipant);
    calls.Add("RPC_HandleMissionCompleted", &Self::RPC_HandleMissionCompleted, From::Master);
}

void Ostrel_Marker_MultiplayerMission::SetState(State state) {
    logicalState_ = state;
    // Leaving the cooldown by any route stops its routine and clears the time. Entering it starts
    // no routine: a client that learns of a cooldown from the stream has only the state and the
    // time.
    if (!IsOnCooldown()) {
        cooldown_.Stop();
        remainingCooldown_ = 0;
    }
    ShowState();
}

// Completion and cooldown

bool Ostrel_Marker_MultiplayerMission::IsParticipant(int actorNumber) const {
    return Contest() && Contest()->TakesPart(actorNumber);
}

// Reacts only when the finished mission is this marker's. In a room nothing changes locally yet;
// the cooldown waits for the master's announcement.
void Ostrel_Marker_MultiplayerMission::OnMissionCompleted() {
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    if (!game || game->currentMission != mission) return;
    if (!Ostrel::IsMultiplayer() || !NetViewComp())
        StartCooldown();
    else if (IsParticipant(Net().LocalActor()))
        NetViewComp()->Call("RPC_RequestMissionCompletion", To::Master);
}

// IsParticipant has admitted the sender, which implies that Contest() is not null.
void Ostrel_Marker_MultiplayerMission::RPC_RequestMissionCompletion(const NetMessageInfo& info) {
    if (!Net().IsMaster()) return;
    if (const NetPlayer* sender = Net().FindPlayer(info.sender))
        Ostrel::DebugLog("Master received mission completion request from player {}", sender->nickname);
    // Every participant asks, and a slow one must not begin a second cooldown.
    if (Contest()->IsRoomRunOpen()) AnnounceCompletion();
}

void Ostrel_Marker_MultiplayerMission::AnnounceCompletion() {
    if (NetView* view = NetViewComp()) view->Call("RPC_HandleMissionCompleted", To::All);
}

void Ostrel_Marker_MultiplayerMission::RPC_HandleMissionCompleted() {
    // Closing the run first is what makes the first report count: if three players finish, the
    // other two requests then find it closed.
    if (AOstrel_MultiplayerMissionBase* contest = Contest()) contest->CloseRoomRun();
    StartCooldown();
}

void Ostrel_Marker_MultiplayerMission::StartCooldown() {
    if (!cooldown_.IsRunning()) cooldown_ = Start(CoolDown(markerCooldown));
}

// Takes the seconds as an argument because a new master resumes with what is left, say 6 of 15.
Routine Ostrel_Marker_MultiplayerMission::CoolDown(float seconds) {
    // Set before SetState, which keeps the time when the new state is Cooldown.
    remainingCooldown_ = seconds;
    SetState(State::Cooldown);
    co_await Seconds(seconds);
    SetState(State::Ready);
    RearmTrigger();
    Ostrel_UI_Informer::Show(missionName + " marker is available again!");
    Ostrel_Events::Event_OnMarkerCooldownEnded(*this);
}

// The master's state

void Ostrel_Marker_MultiplayerMission::OnSerializeNetView(NetStream& stream, const NetMessageInfo&) {
    // Copies are synchronized, so received values reach the marker only after the tests below. The
    // state is checked against the last enum value before the cast, and the time is clamped: with
    // a markerCooldown of 15, a received 40 becomes 15.
    uint8_t state = static_cast<uint8_t>(logicalState_);
    float cooldown = remainingCooldown_;
    stream.Sync(state, cooldown);
    if (stream.Commit() && !Net().IsMaster() && state <= static_cast<uint8_t>(State::Cooldown))
        ApplyNetworkState(static_cast<State>(state), Clamp(cooldown, 0, markerCooldown));
}

void Ostrel_Marker_MultiplayerMission::ApplyNetworkState(State state, float remainingCooldown) {
    if (std::exchange(awaitsFirstSample_, false))
        Ostrel::DebugLog("Late joiner: Applied initial marker state: {}",
                         EnumNames::Of<State>().Name(static_cast<int>(state)));
    // Taken from each cooldown sample, even when the state is unchanged, so that the local
    // countdown does not drift from the master's.
    if (state == State::Cooldown) remainingCooldown_ = remainingCooldown;
    if (state == logicalState_) return;
    // Worked out before SetState overwrites the old state. SetState also stops the local CoolDown,
    // so the trigger has to be rearmed here.
    const bool reopens = IsOnCooldown() && state == State::Ready;
    SetState(state);
    if (reopens) RearmTrigger();
}

// A cooldown known only from the stream has no routine on this client, so one is started for the
// time that remains. A run that is still open here is left alone, as its participants will report
// its end.
void Ostrel_Marker_MultiplayerMission::TakeOverState() {
    if (IsOnCooldown() && !cooldown_.IsRunning())
        cooldown_ = Start(CoolDown(remainingCooldown_));
    else if (IsMissionInProgress() && !(Contest() && Contest()->IsRoomRunOpen()))
        StartCooldown();  // this client came after the start, so all who took part have left
    ShowState();
}

void Ostrel_Marker_MultiplayerMission::OnMasterChanged(const NetPlayer&) {
    if (!Net().IsMaster()) return;
    Ostrel::DebugLog("Master client switched - this client is now master for marker: {}", Object().name);
    TakeOverState();
}

void Ostrel_Marker_MultiplayerMission::OnRoomJoined() {
    // A client that is not the master shows Ready until the first sample arrives; the master keeps
    // the state it has.
    awaitsFirstSample_ = !Net().IsMaster();
    SetState(awaitsFirstSample_ ? State::Ready : logicalState_);
}

// A state learned from the room ends with it, so a spectator's Running goes back to Ready. The
// player's own live run and a cooldown with its own routine carry on.
void Ostrel_Marker_MultiplayerMission::OnRoomLeft() {
    const bool ownRunIsLive = mission && mission->IsRunning() && IsLocalPlayerOnMission();
    SetState(ownRunIsLive || cooldown_.IsRunning() ? logicalState_ : State::Ready);
}
