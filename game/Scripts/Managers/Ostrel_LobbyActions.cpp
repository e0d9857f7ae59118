/*
 * Carries out what a player asks for in the lobby by calling the network manager, and answers with
 * toasts. CreateRoom and JoinRoom turn down a name that RoomNameOf reduces to nothing, then look
 * up the manager, pass it the name as typed and show the RoomNameOf form. Their toasts follow the
 * request directly and do not wait for its outcome.
 */
#include "game/Scripts/Managers/Ostrel_LobbyActions.h"

#include "engine/core/Text.h"
#include "engine/ui/Markup.h"
#include "game/Scripts/Base/Ostrel_Version.h"
#include "game/Scripts/Managers/Ostrel_NetworkManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "online/client/Network.h"

namespace {

using Toast = Ostrel_UI_Informer;

constexpr const char* kManagerMissing = "The network manager component is missing.";

}  // namespace

Ostrel_NetworkManager* Ostrel_LobbyActions::Manager() const {
    Ostrel_NetworkManager* manager = Ostrel_NetworkManager::Instance();
    // Only logs; telling the player is left to the caller, which knows what was being attempted.
    if (!manager) Ostrel::DebugLogError("{}NetworkManager instance is null!", logPrefix);
    return manager;
}

// The causes are tried from the most specific to the general, so the advice about the internet
// connection appears only when neither a blocked port nor a busy server explains the failure. A
// busy server gives no toast here but still returns false.
bool Ostrel_LobbyActions::ReportConnection() {
    if (Net().IsReady())
        Toast::Show("Connected successfully!", "You are now connected to the online servers.");
    else if (Net().LastDisconnectCause() == DisconnectCause::PortInUse)
        Toast::Show(fmt::format("UDP port {} is in use by another program.", Net().settings->localPort),
                    "Close that program to play online on this machine.");
    else if (Net().LastDisconnectCause() != DisconnectCause::ServerBusy)  // the network manager says when to come back
        Toast::Show("Connection failed! Please try again.", "Check your internet connection.");
    return Net().IsReady();
}

void Ostrel_LobbyActions::QuickJoin() {
    // Looks the instance up directly, because this method is static and Manager needs the
    // logPrefix of an object.
    if (Ostrel_NetworkManager* manager = Ostrel_NetworkManager::Instance()) manager->JoinRandomRoom();
    Toast::Show("Searching for available rooms...");
}

void Ostrel_LobbyActions::CreateRoom(const std::string& roomName, int maxPlayers, bool isPrivate) const {
    if (Ostrel_NetworkManager::RoomNameOf(roomName).empty()) return Toast::Show("Please enter a room name!");
    Ostrel_NetworkManager* manager = Manager();
    if (!manager) return Toast::Show("Failed to create room - NetworkManager not found!", kManagerMissing);

    const std::string missionType = manager->defaultMissionType.empty() ? kFreeRoam : manager->defaultMissionType;
    // The player count is forced into the range from kFewestPlayers to kMostPlayers: a request for
    // 1 becomes 2, and 50 becomes 20. A private room is created as not visible. The creation time
    // is the creator's local time and carries no time zone.
    const RoomOptions options{.maxPlayers = ClampInt(maxPlayers, kFewestPlayers, kMostPlayers),
                              .visible = !isPrivate,
                              .properties = {{"creatorName", Net().Nickname()},
                                             {"creationTime", Text::LocalTime("%Y-%m-%d %H:%M:%S")},
                                             {"version", std::string(Ostrel_Version::version)},
                                             {"gameStarted", true},
                                             {"scene", Ostrel::GetScene()},
                                             {"missionType", missionType}},
                              .lobbyKeys = lobbyKeys};
    manager->CreateRoomWithOptions(roomName, options);
    // The name is typed by a player, so it is escaped to show as plain text instead of being read
    // as markup.
    Toast::Show("Creating room: " + Markup::Escape(Ostrel_NetworkManager::RoomNameOf(roomName)),
                "Other players can now find and join.");
}

void Ostrel_LobbyActions::JoinRoom(const std::string& roomName) const {
    if (Ostrel_NetworkManager::RoomNameOf(roomName).empty()) return Toast::Show("Invalid room name!");
    Ostrel_NetworkManager* manager = Manager();
    if (!manager) return Toast::Show("Failed to join room - NetworkManager not found!", kManagerMissing);
    manager->JoinRoom(roomName);
    Toast::Show("Joining room: " + Markup::Escape(Ostrel_NetworkManager::RoomNameOf(roomName)),
                "Syncing with room data...");
}

void Ostrel_LobbyActions::LoadRoomList() const {
    Ostrel_NetworkManager* manager = Manager();
    // One toast serves both outcomes, so the missing manager must be tested again when its text is
    // chosen.
    if (manager) manager->JoinLobby();
    Toast::Show(manager ? "Loading room list..." : "Failed to load room list - NetworkManager not found!");
}
