/*
 * Moves the lobby on when the service answers. A usual visit runs from the connection to the
 * lobby, which opens the menu or the awaited room list, and from a joined room to the start of the
 * game a moment later. Failures lead back to the menu, except a failed random join, which waits
 * for the room made in its place. Flags are settled before a page is shown, because the buttons
 * are unlocked from them.
 */
#include "engine/ui/Markup.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "game/Scripts/UI/Ostrel_UI_MultiplayerPanel.h"
#include "game/Scripts/UI/Ostrel_Widgets.h"
#include "online/client/Network.h"

namespace {

using Toast = Ostrel_UI_Informer;

constexpr float kAutoStartDelay = 1;  // s

/// Of the causes that have no line of their own: what happened, as a player would say it.
const char* InWords(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::ConnectFailed: return "the server did not answer";
        case DisconnectCause::ProtocolError: return "the server sent what this game cannot read";
        case DisconnectCause::Misbehaved: return "the server closed the connection for what this game sent";
        case DisconnectCause::WrongVersion: return "the server runs another version of the game";
        case DisconnectCause::PortInUse: return "another program holds this game's port";
        default: return "the connection was closed";
    }
}

// Causes with a sentence of their own come first and the rest go through InWords: ConnectFailed
// becomes "Connection failed: the server did not answer".
std::string Explain(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::ServerTimeout:
        case DisconnectCause::ClientTimeout: return "Connection timed out. Please check your internet connection.";
        case DisconnectCause::Kicked:
        case DisconnectCause::ServerClosed: return "Disconnected by server. The room may have been closed.";
        case DisconnectCause::ServerFull: return "Server is full. Please try again later.";
        default: return fmt::format("Connection failed: {}", InWords(cause));
    }
}

}  // namespace

// Sends the lobby request once the server can take it, but only if something waits for the lobby.
void Ostrel_UI_MultiplayerPanel::OnConnectedToServer() {
    if (waitingForLobby && Net().State() == ClientState::ConnectedToServer) AskForLobby();
}

void Ostrel_UI_MultiplayerPanel::OnLobbyJoined() {
    Ostrel::DebugLog("Successfully joined lobby.");
    // Cleared before a section is shown, or ShowSection would lock the buttons.
    waitingForConnection = waitingForLobby = false;
    OpenMainPanel();
    // The wish is used up as it is read, so the next time the lobby is joined the menu opens.
    if (std::exchange(waitingToShowBrowse, false))
        ShowBrowseRooms();
    else if (mainMenuShownAfterConnect)
        ShowMainMenu();  // an action that had to wait for the lobby is the player's to repeat
    else
        ShowMainMenuAfterConnection();
}

// Ignores the list it is given, since RefreshRoomList reads the client's own. Rows are rebuilt
// only while the browse section is active.
void Ostrel_UI_MultiplayerPanel::OnRoomList(const std::vector<RoomInfo>&) {
    if (browseRoomsSection && browseRoomsSection->IsActive()) RefreshRoomList();
}

void Ostrel_UI_MultiplayerPanel::OnRoomJoined() {
    quickJoinTimeout_.Stop();
    HideLoading();
    UpdateConnectionStatus();
    // The name is escaped so that markup characters in it are not taken as markup by the message.
    if (const RoomInfo* room = Net().CurrentRoom())
        Toast::Show("Joined: " + Markup::Escape(room->name), "You have successfully joined the multiplayer session.");
    // The game starts one second after joining. The handle lets OnRoomLeft and OnDisconnected call
    // the start off.
    autoStart_ = After(kAutoStartDelay, [this] { StartMultiplayerGame(defaultMissionType); });
}

void Ostrel_UI_MultiplayerPanel::OnRoomLeft() {
    quickJoinTimeout_.Stop();
    autoStart_.Stop();
    waitingForConnection = waitingToShowBrowse = false;
    // The buttons need the lobby, which is asked for when the service is next ready.
    waitingForLobby = true;
    OpenMainPanel();
    ShowMainMenuAfterConnection();
}

void Ostrel_UI_MultiplayerPanel::OnCreateRoomFailed(RoomError, const std::string& message) {
    ShowMainMenu();
    Toast::Show("Failed to create room: " + message, "Please try again with a different name.");
}

void Ostrel_UI_MultiplayerPanel::OnJoinRoomFailed(RoomError, const std::string& message) {
    quickJoinTimeout_.Stop();
    ShowMainMenu();
    Toast::Show("Failed to join room: " + message, "The room may be full or no longer available.");
}

/// The network manager creates the room, whoever asked for the join.
void Ostrel_UI_MultiplayerPanel::OnJoinRandomFailed(RoomError, const std::string&) {
    // The timer must stop here, or it would announce a failed search while the new room is being
    // made. isProcessing is left alone, so locked buttons remain locked until the next answer.
    quickJoinTimeout_.Stop();
    HideLoading();
    Toast::Show("No rooms available. Creating new room...", "A new room is being automatically created.");
}

void Ostrel_UI_MultiplayerPanel::OnPlayerJoined(const NetPlayer& player) {
    Toast::Show(Ostrel_Widgets::MemberName(player.nickname) + " joined the game.",
                fmt::format("Now {} players in the room.", Net().Players().size()));
}

void Ostrel_UI_MultiplayerPanel::OnMasterChanged(const NetPlayer& master) {
    Toast::Show("Host Changed", master.actor == Net().LocalActor()
                                    ? "You are now the Host"
                                    : Ostrel_Widgets::MemberName(master.nickname) + " is now the Host");
}

void Ostrel_UI_MultiplayerPanel::OnDisconnected(DisconnectCause cause) {
    quickJoinTimeout_.Stop();
    autoStart_.Stop();
    HideLoading();
    waitingForConnection = waitingForLobby = waitingToShowBrowse = mainMenuShownAfterConnect = false;
    // While Connect is still waiting the main panel is hidden, and closing is left to that
    // routine.
    if (Ostrel_Widgets::IsShown(mainPanel)) Abandon();
    // The lobby's actions tell the player why a port in use kept them from connecting, and the network manager when a
    // busy server takes them.
    if (cause == DisconnectCause::ByClient || cause == DisconnectCause::PortInUse ||
        cause == DisconnectCause::ServerBusy)
        return;
    Toast::Show(Explain(cause));
    Ostrel::DebugLog("Multiplayer UI: Disconnected - {}", EnumName(cause));
}
