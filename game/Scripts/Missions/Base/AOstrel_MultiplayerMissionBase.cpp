/*
 * Takes a mission through its life on this client: set-up, start, timer, end and reset. Enabling
 * the object leads to `Initialize`, which restarts the mission at once when alone, or after a
 * delay in a room. The start event then leads to `BeginRun`, and derived classes count down with
 * `RunLocalTimer`. `CompleteMission` passes the result to the manager, and disabling withdraws the
 * player before the state is cleared.
 */
#include "game/Scripts/Missions/Base/AOstrel_MultiplayerMissionBase.h"

#include "engine/core/Text.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Ostrel_Events.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "online/client/Network.h"

namespace {

bool IsCountdownOver() {
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    return game && game->gameState == Ostrel_GameStates::GameState::Started;
}

}  // namespace

NetView* AOstrel_MultiplayerMissionBase::NetViewComp() const {
    return Cached(netView_, [this] { return Object().Get<NetView>(); });
}

int AOstrel_MultiplayerMissionBase::ViewId() const { return NetViewComp() ? NetViewComp()->ViewId() : 0; }

// "Ostrel_MissionObjective_Race_MP" becomes "Race_MP"; a name without the prefix is kept whole.
std::string_view AOstrel_MultiplayerMissionBase::LogName() const {
    constexpr std::string_view kPrefix = "Ostrel_MissionObjective_";
    return Type().name.substr(Type().name.starts_with(kPrefix) ? kPrefix.size() : 0);
}

bool AOstrel_MultiplayerMissionBase::IsCurrent() const {
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    return game && game->currentMission.Get() == this;
}

void AOstrel_MultiplayerMissionBase::ConfigureForGameMode() {
    Ostrel::DebugLog("Configuring {} for {} mode", Type().name,
                     Ostrel::IsMultiplayer() ? "MULTIPLAYER" : "SINGLE-PLAYER");
    if (Ostrel::IsMultiplayer() && !NetViewComp())
        Ostrel::DebugLogError("{} requires a NetView component for multiplayer! RPCs will fail.", Type().name);
}

// Beginning

void AOstrel_MultiplayerMissionBase::OnEnable() {
    // `OnDisable` does not remove this listener, since an open room run is followed with the
    // object off.
    Net().AddListener(this);
    Ostrel_Events::OnMissionStarted.Subscribe(this, &Self::BeginRun);
    Start(InitializeUnlessStarted());
}

Routine AOstrel_MultiplayerMissionBase::InitializeUnlessStarted() {
    // Leaves one frame for `Initialize` to be called from elsewhere. The tests below then skip a
    // mission that is already current, being set up or set up.
    co_await NextFrame();
    if (!IsRunning() || IsCurrent() || initialization_.IsRunning() || multiplayerInitializedThisEnable_) co_return;
    // Slots come first, because `Initialize` takes the participants of an unannounced run from
    // them.
    if (Ostrel::IsMultiplayer()) AssignDefaultSlots();
    Initialize();
}

void AOstrel_MultiplayerMissionBase::Initialize() {
    ResetLocalTimer();
    multiplayerInitializedThisEnable_ = false;
    if (!Ostrel::IsMultiplayer()) return RestartMission();
    if (!Object().IsActive())
        return Ostrel::DebugLogError("Cannot initialize {} - GameObject is not active!", Type().name);

    // A start that no marker announced.
    if (!roomRunOpen_ || !IsCompeting(Net().LocalActor())) {
        std::vector<int> actors;
        for (const auto& [actor, slot] : playerSpawnAssignments) actors.push_back(actor);
        // Slots {3: 0, 5: 1} make actors 3 and 5 the participants.
        OpenRoomRun(std::move(actors));
    }
    // A second call replaces the pending set-up, so that two never run side by side.
    initialization_.Stop();
    initialization_ = Start(InitializeInRoom());
}

Routine AOstrel_MultiplayerMissionBase::InitializeInRoom() {
    Ostrel::DebugLog("Starting multiplayer initialization for {} with {}s delay...", Type().name,
                     multiplayerInitializationDelay);
    co_await Seconds(multiplayerInitializationDelay);
    // The view and the room are checked after the delay, since either may have gone in the
    // meantime.
    if (!NetViewComp()) {
        Ostrel::DebugLogError("NetView not ready after delay for {}!", Type().name);
    } else if (!Ostrel::IsMultiplayer()) {
        Ostrel::DebugLogWarning("No longer in multiplayer mode during initialization for {}!", Type().name);
    } else {
        OnMultiplayerInitialize();
        multiplayerInitializedThisEnable_ = true;
        Ostrel::DebugLog("{} multiplayer initialization complete.", Type().name);
        // A start event during the delay has set `missionStarted`, but the restart above cleared
        // it again. If the countdown is already over, the run must therefore begin here.
        if (IsCountdownOver()) BeginRun();
    }
}

// The restart keeps the slots, from which the players are then looked up. The order matters, as
// the restart empties `missionPlayers`.
void AOstrel_MultiplayerMissionBase::OnMultiplayerInitialize() {
    RestartMissionWithoutClearingSpawns();
    PopulateMissionPlayers();
}

void AOstrel_MultiplayerMissionBase::PopulateMissionPlayers() {
    missionPlayers.clear();
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    if (!game) return;
    for (const auto& [actor, slot] : playerSpawnAssignments)
        if (Ostrel_Player* player = game->GetPlayerByActorNumber(actor)) missionPlayers.emplace_back(player);
    Ostrel::DebugLog("Populated mission with {} players", missionPlayers.size());
}

void AOstrel_MultiplayerMissionBase::BeginRun() {
    // The start event reaches every enabled mission, and only the current one may act on it.
    if (!IsCurrent()) return;
    missionStarted = true;
    OnRunStarted();
}

// The timer

void AOstrel_MultiplayerMissionBase::SetLocalTime(float seconds) {
    localRemainingTime = seconds;
    // `IsCurrent` is true only with a manager, so the instance needs no test of its own.
    if (IsCurrent()) Ostrel_GameplayManager::Instance()->timeLimit = seconds;
}

void AOstrel_MultiplayerMissionBase::ResetLocalTimer() { SetLocalTime(timeLimited && time > 0 ? time : -1); }

// Returns true once for a countdown: with 0.01 s left and a frame of 0.016 s the time becomes 0
// and the result is true. In the next frame the first test stops it. That test also covers -1, for
// no limit.
bool AOstrel_MultiplayerMissionBase::RunLocalTimer() {
    if (localRemainingTime <= 0 || missionCompleted || !IsCurrent() || !IsCountdownOver()) return false;
    // Whoever has finished is only waiting for the master.
    if (localFinishTime_) return false;
    SetLocalTime(std::max(0.f, localRemainingTime - Clock::FrameTime()));
    return localRemainingTime == 0;
}

void AOstrel_MultiplayerMissionBase::AddLocalTime(int secondsToAdd) {
    // Never down to 0: it is `RunLocalTimer` that ends a run.
    if (localRemainingTime > 0) SetLocalTime(std::max(localRemainingTime + secondsToAdd, 0.001f));
}

void AOstrel_MultiplayerMissionBase::SetTimerOverride(float newTime) {
    if (!timeLimited) return Ostrel::DebugLogWarning("Cannot override timer - mission is not time-limited");
    SetLocalTime(newTime);
    Ostrel::DebugLog("Timer overridden to {:.1f}s", newTime);
}

void AOstrel_MultiplayerMissionBase::SetInfiniteTimer(bool enabled) {
    // Switching it off starts again from the full time, not from what was left before.
    enabled ? SetLocalTime(-1) : ResetLocalTimer();
    Ostrel::DebugLog("Infinite timer: {}", Text::Of(enabled));
}

// Ending

void AOstrel_MultiplayerMissionBase::OnFrame() { CheckMissionPlayersValid(); }

void AOstrel_MultiplayerMissionBase::CheckMissionPlayersValid() {
    // A list that is empty from the start means that no players have been filled in yet, not that
    // they all left.
    if (!Net().IsMaster() || missionEnded || missionPlayers.empty()) return;
    std::erase_if(missionPlayers, [](const Ref<Ostrel_Player>& player) { return !player; });
    if (!missionPlayers.empty()) return;
    Ostrel::DebugLog("Mission cancelled - all participants disconnected");
    CompleteMission(false);
}

void AOstrel_MultiplayerMissionBase::CompleteMission(bool success) {
    // `IsCurrent` is tested first, so a call made while another mission is current does not use up
    // the single completion. The flag is set before the manager is told, so a nested call returns
    // here.
    if (!IsCurrent() || std::exchange(missionEnded, true)) return;
    missionCompleted = true;
    awaitingResult_.Stop();
    Ostrel_GameplayManager::Instance()->MissionCompleted(success);
}

void AOstrel_MultiplayerMissionBase::RestartMission() {
    ClearSlots();
    RestartMissionWithoutClearingSpawns();
}

void AOstrel_MultiplayerMissionBase::RestartMissionWithoutClearingSpawns() {
    ClearRun();
    // What a player who dropped out has published stands until the room's run is over.
    if (Ostrel::IsMultiplayer() && !(roomRunOpen_ && HasDroppedOut(Net().LocalActor()))) OnResetPlayerProperties();
    OnMissionRestart();
}

void AOstrel_MultiplayerMissionBase::ClearRun() {
    missionPlayers.clear();
    missionEnded = missionCompleted = missionStarted = false;
    percentage = -1;
    percentageOver = 100;
    currentTarget = {};
    localFinishTime_.reset();
    awaitingResult_.Stop();
}

void AOstrel_MultiplayerMissionBase::OnResetPlayerProperties() {
    Net().SetPlayerProperties({{"finished", false}, {PLAYER_PROP_TIMED_OUT, false}});
}

// `Withdraw` must come before `OnMissionDisable`. It notes the local player as dropped out, and
// the restart that follows then leaves the published time-out in place instead of resetting it to
// false.
void AOstrel_MultiplayerMissionBase::OnDisable() {
    Ostrel_Events::OnMissionStarted.Unsubscribe(this);
    initialization_.Stop();
    multiplayerInitializedThisEnable_ = false;
    Withdraw();
    OnMissionDisable();
}

void AOstrel_MultiplayerMissionBase::OnMissionDisable() {
    // Written directly rather than through `SetLocalTime`, so the manager's `timeLimit` is not
    // touched.
    localRemainingTime = -1;
    RestartMission();
}
