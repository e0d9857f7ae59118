/*
 * Runs a visit from driving in to closing the panel. `OnTriggerEnter` filters the contacts and
 * starts `EnterNextFrame`, which opens the visit and shows the panel; the panel's callbacks then
 * connect and ask for rooms. `ExitMarkerZone` ends a visit, whether by the back button, a failed
 * connection or the marker being disabled. `playerInZone`, `playerConfirmed_` and
 * `markerOnCooldown` are shared by all these steps, and routines that wait check them again when
 * they wake.
 */
#include "game/Scripts/Missions/Ostrel_Marker_Multiplayer.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Managers/Ostrel_LobbyActions.h"
#include "game/Scripts/Managers/Ostrel_NetworkManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Ostrel_Events.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "game/Scripts/Save/Ostrel_SaveGameManager.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "game/Scripts/UI/Ostrel_UI_MultiplayerPanel.h"
#include "online/client/Network.h"

namespace {

using Toast = Ostrel_UI_Informer;

constexpr float kDistanceCheckPeriod = 0.5f;  // s
const Ostrel_LobbyActions kActions{"Ostrel Marker Multiplayer: ",
                                   {"creatorName", "missionType", "gameStarted", "scene"}};

bool CheckConnected() {
    if (!Net().IsReady()) Toast::Show("Not connected to network!", "Please ensure you have internet connectivity.");
    return Net().IsReady();
}

// The common gate for quick join, create and join. It refuses while offline, while joining, inside
// a room or in the middle of another operation, and reports the reason.
bool MayAskForRoom() {
    if (!CheckConnected()) return false;
    if (Net().State() == ClientState::JoiningRoom)
        Ostrel::DebugLogWarning("Already attempting to join a room!");
    else if (Net().InRoom())
        Toast::Show("Already in a room!", "Leave the current room first.");
    else if (!Ostrel_Marker_Multiplayer::CanAttemptRoomOperation())
        Toast::Show("Please wait, network operation in progress...");
    else
        return true;
    return false;
}

}  // namespace

// Only these two states can take a new request; in the others the client is offline, busy or
// already in a room.
bool Ostrel_Marker_Multiplayer::CanAttemptRoomOperation() {
    return Net().State() == ClientState::ConnectedToServer || Net().InLobby();
}

// Searches the scene on first need and keeps the result. Methods that test `multiplayerPanel_`
// directly do not search, and do nothing if no panel was found before.
Ostrel_UI_MultiplayerPanel* Ostrel_Marker_Multiplayer::Panel() {
    return Cached(multiplayerPanel_, [] { return Scenes::Find<Ostrel_UI_MultiplayerPanel>(); });
}

void Ostrel_Marker_Multiplayer::OnLateFrame() {
    if (const Camera* camera = Camera::Main(); camera && UI) UI->SetRotation(camera->Object().Rotation());
}

void Ostrel_Marker_Multiplayer::OnDisable() {
    // Stopping the routines also stops a cooldown that would have cleared `markerOnCooldown`, so
    // the flag is reset here; otherwise the marker would stay blocked when it is enabled again.
    StopRoutines();
    // `shouldDisconnectOnBack_` is cleared before the exit, so disabling the marker during a visit
    // does not cut the connection.
    markerOnCooldown = playerConfirmed_ = shouldDisconnectOnBack_ = false;
    if (playerInZone) ExitMarkerZone(false);
}

/// Leaving a room opens the panel, and brings the marker back, perhaps right under the car.
bool Ostrel_Marker_Multiplayer::IsIdle() {
    return !playerInZone && !markerOnCooldown && !(Panel() && Panel()->IsOpen());
}

void Ostrel_Marker_Multiplayer::OnTriggerEnter(Collider& other) {
    Ostrel_Player* player = other.Object().GetInParents<Ostrel_Player>();
    // A car has several colliders, so one arrival can report several contacts. While `entering_`
    // runs, the later ones are dropped.
    if (!player || entering_.IsRunning() || !IsIdle() || Net().InRoom()) return;
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    if (!game) return Ostrel::DebugLogError("Ostrel_GameplayManager not found in scene!");
    if (!game->player) return Ostrel::DebugLogError("Local player vehicle not found!");
    if (player != game->player) return;

    if (player->OnMission())
        Toast::Show("Complete or cancel current mission first!", "Finish or cancel the active mission.");
    else
        entering_ = Start(EnterNextFrame(player));
}

Routine Ostrel_Marker_Multiplayer::EnterNextFrame(Ref<Ostrel_Player> player) {
    co_await NextFrame();
    // Everything is asked again, since within that frame the player may have gone, begun a
    // mission, or had the panel opened.
    if (player && !player->OnMission() && IsIdle()) EnterMarkerZone(*player);
}

void Ostrel_Marker_Multiplayer::EnterMarkerZone(Ostrel_Player& player) {
    // Set before the panel is shown, because a missing panel ends the visit from within that call.
    playerInZone = true;
    currentPlayer_ = &player;
    playerConfirmed_ = shouldDisconnectOnBack_ = false;
    ShowMultiplayerPanel();
    Ostrel_Events::Event_OnMultiplayerMarkerEntered(*this);
}

void Ostrel_Marker_Multiplayer::ExitMarkerZone(bool startCooldown) {
    // A `Connect` that is still waiting sees these cleared when it wakes, and quits without
    // touching the panel.
    playerInZone = playerConfirmed_ = false;
    HideMultiplayerPanel();
    // Closes only a connection that this visit opened; one that was there before is left alone.
    if (shouldDisconnectOnBack_) DisconnectFromService();
    if (startCooldown && Object().IsActive()) StartMarkerCooldown();
    currentPlayer_ = nullptr;
    Ostrel_Events::Event_OnMultiplayerMarkerExited(*this);
}

void Ostrel_Marker_Multiplayer::ShowMultiplayerPanel() {
    if (Panel()) return Panel()->ShowPanel(this);
    Ostrel::DebugLogError("Ostrel_UI_MultiplayerPanel not found in scene!");
    Toast::Show("Multiplayer UI not available!");
    ExitMarkerZone(true);
}

void Ostrel_Marker_Multiplayer::HideMultiplayerPanel() const {
    if (multiplayerPanel_) multiplayerPanel_->HidePanel();
}

void Ostrel_Marker_Multiplayer::StartMarkerCooldown() {
    if (markerOnCooldown) return;
    if (!Object().IsActive()) return Ostrel::DebugLogWarning("Cannot start cooldown on inactive GameObject!");
    Start(CoolDown());
}

// Waits the full time first, then also until the player is far enough away, looking every half
// second. With 10 s and 10 m, a player who gets 10 m away after 14.2 s frees the marker at the
// look at 14.5 s.
Routine Ostrel_Marker_Multiplayer::CoolDown() {
    markerOnCooldown = true;
    co_await Seconds(markerCooldown);
    while (IsPlayerNear()) co_await Seconds(kDistanceCheckPeriod);
    markerOnCooldown = false;
    Toast::Show("Multiplayer marker is available again.");
}

// Without a manager or a player nobody is near, so the cooldown can still end. Exactly the minimum
// distance counts as away.
bool Ostrel_Marker_Multiplayer::IsPlayerNear() const {
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    return game && game->player &&
           Distance(game->player->Object().Position(), Object().Position()) < minimumReactivationDistance;
}

void Ostrel_Marker_Multiplayer::OnPlayerConfirmedMultiplayer() {
    playerConfirmed_ = true;
    if (!Ostrel_NetworkManager::Instance()) {
        Ostrel::DebugLogError("Ostrel_NetworkManager not found in scene!");
        Toast::Show("Network manager not available!", "The network manager is missing from the scene.");
        return ExitMarkerZone(true);
    }
    // Must be noted before connecting: afterwards there is no telling whether the visit opened the
    // connection or found it ready.
    shouldDisconnectOnBack_ = !Net().IsReady();
    if (Net().IsReady())
        OnConnectionReady();
    else
        Start(Connect());
}

Routine Ostrel_Marker_Multiplayer::Connect() {
    Toast::Show("Connecting to online services...");
    Ostrel_NetworkManager::Instance()->ConnectToRegion(Ostrel_SaveGameManager::LoadedData().preferredRegion);
    co_await Ostrel_NetworkManager::WaitForConnection(Ostrel_LobbyActions::kConnectTimeout);
    // The player may have closed the panel during the wait. The visit is then over, and its result
    // must not open the main panel or start another exit.
    if (!playerInZone || !playerConfirmed_) co_return;
    if (Ostrel_LobbyActions::ReportConnection())
        OnConnectionReady();
    else
        ExitMarkerZone(true);
}

void Ostrel_Marker_Multiplayer::OnConnectionReady() const {
    if (multiplayerPanel_) multiplayerPanel_->ShowMainPanel();
}

void Ostrel_Marker_Multiplayer::DisconnectFromService() {
    // Cleared first, so one visit disconnects at most once. A client that is in a room is not
    // disconnected from here.
    shouldDisconnectOnBack_ = false;
    if (!Net().IsConnected() || Net().InRoom()) return;
    Toast::Show("Disconnecting from online services...");
    if (Ostrel_NetworkManager* manager = kActions.Manager()) manager->DisconnectFromService();
}

void Ostrel_Marker_Multiplayer::OnQuickJoinPressed() {
    if (MayAskForRoom()) Ostrel_LobbyActions::QuickJoin();
}

void Ostrel_Marker_Multiplayer::OnCreateRoomPressed(const std::string& roomName, int maxPlayers, bool isPrivate) {
    if (!MayAskForRoom()) return;
    kActions.CreateRoom(roomName, maxPlayers, isPrivate);
    // Once a named room is asked for, closing the panel must not cut the connection that the room
    // needs. An empty name leaves the flag as it was.
    if (!roomName.empty()) shouldDisconnectOnBack_ = false;
}

void Ostrel_Marker_Multiplayer::OnJoinRoomPressed(const std::string& roomName) {
    if (!MayAskForRoom()) return;
    kActions.JoinRoom(roomName);
    if (!roomName.empty()) shouldDisconnectOnBack_ = false;
}

// Outside the lobby this asks for the room list; inside it, the panel only refreshes what it
// shows. While the lobby is being joined a second request is dropped.
void Ostrel_Marker_Multiplayer::OnBrowseRoomsPressed() {
    if (!CheckConnected()) return;
    if (Net().State() == ClientState::JoiningLobby)
        Ostrel::DebugLogWarning("Already attempting to join lobby!");
    else if (!CanAttemptRoomOperation())
        Toast::Show("Please wait, connecting...");
    else if (!Net().InLobby())
        kActions.LoadRoomList();
    else if (multiplayerPanel_)
        multiplayerPanel_->RefreshRoomList();
}
