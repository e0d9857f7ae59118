/*
 * Turns the lobby's clicks into requests and keeps the buttons locked until an answer comes. A
 * request goes to the marker that opened the panel or, without one, to the shared lobby actions; a
 * room picked from the list goes to the network manager either way. The service's notices then
 * move the panel on. A room request made outside the lobby only joins the lobby, and the player
 * has to click again. ShowSection and ResetFlags release the lock that BeginProcessing takes.
 */
#include "engine/core/Text.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "game/Scripts/Managers/Ostrel_LobbyActions.h"
#include "game/Scripts/Managers/Ostrel_NetworkManager.h"
#include "game/Scripts/Missions/Ostrel_Marker_Multiplayer.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Save/Ostrel_SaveGameManager.h"
#include "game/Scripts/Tutorial/Ostrel_TutorialManager.h"
#include "game/Scripts/UI/Ostrel_Regions.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "game/Scripts/UI/Ostrel_UI_MultiplayerPanel.h"
#include "game/Scripts/UI/Ostrel_Widgets.h"
#include "online/client/Network.h"

namespace {

using Toast = Ostrel_UI_Informer;
using Tutorial = Ostrel_TutorialData::TutorialID;

constexpr float kQuickJoinSeconds = 15;

/// The room that the field names, as the room list will show it.
std::string TypedIn(const TextField* field) { return field ? Ostrel_NetworkManager::RoomNameOf(field->GetText()) : ""; }

bool CheckConnected() {
    if (!Net().IsReady()) Toast::Show("Not connected to network!");
    return Net().IsReady();
}

// Tells the player itself what is in the way, so callers simply do nothing on false.
bool IsFreeForRoom() {
    if (Net().InRoom()) Toast::Show("Already in a room!");
    return CheckConnected() && !Net().InRoom();
}

}  // namespace

const Ostrel_LobbyActions Ostrel_UI_MultiplayerPanel::kActions{"Ostrel UI Multiplayer Panel: ",
                                                               {"creatorName", "scene", "gameStarted", "missionType"}};

void Ostrel_UI_MultiplayerPanel::BeginProcessing() {
    isProcessing = true;
    SetButtonsInteractable(false);
}

void Ostrel_UI_MultiplayerPanel::OnConfirmEnterClicked() {
    if (isProcessing) return;
    BeginProcessing();
    Ostrel_Widgets::Show(multiplayerConfirmPanel, false);
    const std::string region = Ostrel_Regions::CodeAt(regionDropdown ? regionDropdown->Value() : 0);
    Ostrel_SaveGameManager::LoadedData().preferredRegion = region;
    Ostrel_SaveGameManager::MarkDirty();

    if (Net().IsReady()) return ShowMainPanel();
    // Only the path without a marker needs the manager here, because Connect uses it without a
    // check.
    if (!currentMarker && !Ostrel_NetworkManager::Instance()) {
        Ostrel::DebugLogError("Ostrel_NetworkManager not found in scene!");
        Toast::Show("Network manager not available!");
        return Abandon();
    }
    waitingForConnection = true;
    ShowLoading("Connecting to " + (region.empty() ? "best region" : Text::Upper(region)) + "...");
    if (currentMarker)
        currentMarker->OnPlayerConfirmedMultiplayer();
    else
        connecting_ = Start(Connect(region));
}

// Takes the region by value, because the routine outlives the call and a reference could dangle
// after the wait. HidePanel stops it through connecting_.
Routine Ostrel_UI_MultiplayerPanel::Connect(std::string regionCode) {
    Ostrel_NetworkManager::Instance()->ConnectToRegion(regionCode);
    co_await Ostrel_NetworkManager::WaitForConnection(Ostrel_LobbyActions::kConnectTimeout);
    if (Ostrel_LobbyActions::ReportConnection()) {
        ShowMainPanel();
    } else {
        Net().Disconnect();  // or a late answer would leave the player online with no lobby
        Abandon();
    }
}

// Callers have locked the buttons already, and OnLobbyJoined ends the wait. While the flag stands,
// OnConnectedToServer repeats the request.
void Ostrel_UI_MultiplayerPanel::WaitForLobby() {
    waitingForLobby = true;
    ShowLoading("Joining lobby...");
    AskForLobby();
}

void Ostrel_UI_MultiplayerPanel::AskForLobby() {
    if (Ostrel_NetworkManager* manager = Ostrel_NetworkManager::Instance())
        manager->JoinLobby();
    else
        Net().JoinLobby();
}

// `ask` runs before this returns, so callers may capture their locals by reference. Whether it
// sent anything is read from the client's state, not from a result: JoiningRoom means that a
// notice will follow and finish the work.
void Ostrel_UI_MultiplayerPanel::AskForRoom(std::string_view loading, const std::function<void()>& ask) {
    if (isProcessing) return;
    BeginProcessing();
    // The request is not kept for later: joining the lobby brings back the menu, and the player
    // asks again.
    if (!Net().InLobby()) return WaitForLobby();
    ShowLoading(loading);
    ask();
    if (Net().State() == ClientState::JoiningRoom) return;
    // A quick join starts its timer before asking, so the timer has to go when nothing was sent.
    quickJoinTimeout_.Stop();
    ShowMainMenu();
}

void Ostrel_UI_MultiplayerPanel::OnQuickJoinClicked() {
    AskForRoom("Searching for available rooms...", [this] {
        quickJoinTimeout_.Stop();
        quickJoinTimeout_ = After(kQuickJoinSeconds, [this] { OnQuickJoinTimeout(); });
        currentMarker ? currentMarker->OnQuickJoinPressed() : QuickJoinRoom();
    });
}

void Ostrel_UI_MultiplayerPanel::QuickJoinRoom() const {
    if (IsFreeForRoom()) Ostrel_LobbyActions::QuickJoin();
}

// Gives back the menu without cancelling the request, so a late answer still reaches OnRoomJoined.
void Ostrel_UI_MultiplayerPanel::OnQuickJoinTimeout() {
    Toast::Show("No rooms found. Try creating your own room!", "Use 'Create Room' to start a new game session.");
    ShowMainMenu();
    SetButtonsInteractable(true);  // the request is still out, which would lock even the way back
    Ostrel::DebugLog("Quick Join timed out after {} seconds", kQuickJoinSeconds);
}

void Ostrel_UI_MultiplayerPanel::OnCreateRoomClicked() {
    Ostrel_TutorialManager::Request({Tutorial::Multiplayer_CreateRoom});
    ShowCreateRoom();
}

void Ostrel_UI_MultiplayerPanel::OnConfirmCreateClicked() {
    const std::string name = TypedIn(roomNameInput);
    if (name.empty()) return Toast::Show("Please enter a room name!");
    // The cast drops the fraction: 4.8 on the slider gives 4 players. Without a slider the usual
    // size is taken.
    const int size =
        maxPlayersSlider ? static_cast<int>(maxPlayersSlider->Value()) : Ostrel_LobbyActions::kUsualPlayers;
    const bool isPrivate = privateRoomToggle && privateRoomToggle->IsOn();
    AskForRoom("Creating room: " + name, [&] {
        currentMarker ? currentMarker->OnCreateRoomPressed(name, size, isPrivate) : CreateRoom(name, size, isPrivate);
    });
}

void Ostrel_UI_MultiplayerPanel::CreateRoom(const std::string& roomName, int maxPlayers, bool isPrivate) const {
    if (IsFreeForRoom()) kActions.CreateRoom(roomName, maxPlayers, isPrivate);
}

void Ostrel_UI_MultiplayerPanel::OnConfirmJoinClicked() {
    const std::string name = TypedIn(roomCodeInput);
    if (name.empty()) return Toast::Show("Please enter a room code!");
    AskForRoom("Joining room: " + name,
               [&] { currentMarker ? currentMarker->OnJoinRoomPressed(name) : JoinRoomDirect(name); });
}

void Ostrel_UI_MultiplayerPanel::JoinRoomDirect(const std::string& roomName) const {
    if (IsFreeForRoom()) kActions.JoinRoom(roomName);
}

// Serves the rows of the room list. Without a manager nothing is sent, and AskForRoom brings the
// menu back.
void Ostrel_UI_MultiplayerPanel::JoinRoom(const std::string& roomName) {
    AskForRoom("Joining room: " + roomName, [&] {
        if (Ostrel_NetworkManager* manager = kActions.Manager()) manager->JoinRoom(roomName);
    });
}

void Ostrel_UI_MultiplayerPanel::OnBrowseRoomsClicked() {
    if (isProcessing) return;
    Ostrel_TutorialManager::Request({Tutorial::Multiplayer_JoinRoom});
    waitingToShowBrowse = false;
    if (!CheckConnected()) return ShowMainMenu();
    if (Net().InLobby()) return ShowBrowseRooms();

    BeginProcessing();
    ShowLoading("Loading room list...");
    currentMarker ? currentMarker->OnBrowseRoomsPressed() : kActions.LoadRoomList();
    // Set only when the lobby is really being joined, since OnLobbyJoined is what then opens the
    // list.
    waitingToShowBrowse = Net().State() == ClientState::JoiningLobby;
    if (waitingToShowBrowse) return;
    ShowMainMenu();
    // ShowMainMenu locks the buttons outside the lobby, so they are unlocked again for another
    // try.
    SetButtonsInteractable(true);
}

void Ostrel_UI_MultiplayerPanel::OnBackClicked() {
    Net().Disconnect();
    Abandon();
}

void Ostrel_UI_MultiplayerPanel::OnLeaveRoomClicked() {
    if (Ostrel_NetworkManager* manager = kActions.Manager()) manager->LeaveRoom();
    // Shown only if leaving has begun, as OnRoomLeft is what takes the text away.
    if (Net().State() == ClientState::LeavingRoom) ShowLoading("Leaving room...");
}
