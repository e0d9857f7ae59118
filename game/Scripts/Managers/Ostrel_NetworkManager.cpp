/*
 * Turns requests to connect, enter the lobby or change mode into calls on the shared `Net()`
 * client, and its callbacks into game events and messages to the player. Requests return at once;
 * the outcome comes later through callbacks such as OnDisconnected, or is awaited in routines that
 * poll the client each frame. `networkMode` says what the player wants and `Net()` what the
 * connection is doing, so the two can differ for a while. A timeout leads to a reconnection, which
 * tries to return to the last room if the player was in one.
 */
#include "game/Scripts/Managers/Ostrel_NetworkManager.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "engine/core/Text.h"
#include "engine/scene/Template.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Pursuit_Vehicle_MP.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Ostrel_Events.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "online/client/Network.h"
#include "vehicle/Addons/Motra_NetSync.h"

using namespace Ostrel_Events;
using Ostrel::DebugLog, Ostrel::DebugLogError, Ostrel::DebugLogWarning;

namespace {

constexpr int kColorTypeCode = 'C';
constexpr float kReconnectDelay = 1, kConnectTimeout = 15;  // s

using ColorBytes = std::array<uint8_t, 16>;
static_assert(std::endian::native == std::endian::little, "a colour travels as four little-endian floats");

// Opaque red, (1, 0, 0, 1), becomes 16 bytes: 00 00 80 3F, eight zeros, and 00 00 80 3F again.
Bytes SerializeColor(const Color& color) {
    const auto bytes = std::bit_cast<ColorBytes>(std::array{color.r, color.g, color.b, color.a});
    return {bytes.begin(), bytes.end()};
}

// The bytes come from other clients, so a wrong length and values that are infinite or not numbers
// give no colour. They are copied because a span of bytes need not be aligned for floats.
std::optional<Color> DeserializeColor(std::span<const uint8_t> bytes) {
    std::array<float, 4> parts;
    if (bytes.size() != sizeof parts) return {};
    std::memcpy(parts.data(), bytes.data(), sizeof parts);
    if (!std::ranges::all_of(parts, [](float part) { return std::isfinite(part); })) return {};
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

// Each rate is first brought into its own range, then serialization is held to the send rate.
// Wanted rates of 20 and 60 become 20 and 30, and then 20 and 20 with a warning.
void ConfigureRates(const Motra_NetRates& wanted) {
    const int sendRate = ClampInt(wanted.sendRate, 10, 60);
    const int serializationRate = ClampInt(wanted.serializationRate, 5, 30);
    if (serializationRate > sendRate)
        DebugLogWarning(
            "Ostrel Network Manager: SerializationRate ({0}) cannot exceed SendRate ({1}). Adjusting "
            "SerializationRate to {1}.",
            serializationRate, sendRate);
    Net().sendRate = sendRate;
    Net().serializationRate = std::min(serializationRate, sendRate);
    DebugLog("Ostrel Network Manager: Network rates configured - SendRate: {} Hz, SerializationRate: {} Hz",
             Net().sendRate, Net().serializationRate);
}

}  // namespace

bool Ostrel_NetworkManager::InRoom() const { return Net().InRoom(); }
bool Ostrel_NetworkManager::InLobby() const { return Net().InLobby(); }
bool Ostrel_NetworkManager::IsMasterClient() const { return Net().IsMaster(); }
int Ostrel_NetworkManager::PlayerCount() const { return std::ssize(Net().Players()); }

void Ostrel_NetworkManager::OnCreate() {
    NetTypes::Register<Color>(kColorTypeCode, SerializeColor, DeserializeColor);
    playerName = Ostrel::GetPlayerName();
    // The rates are only stored here; OnFirstFrame applies them through ConfigureRates.
    if (const Ostrel_Settings* settings = Ostrel_Settings::Instance())
        Service<Motra_NetRates>() = {settings->networkSendRate, settings->networkSerializationRate};

    // A scene that the whole room has loaded never hears of the join.
    if (!InRoom()) return;
    networkMode = NetworkMode::Multiplayer;
    NoteRoom();
}

void Ostrel_NetworkManager::OnEnable() {
    Base::OnEnable();
    Scenes::onLoaded.Subscribe(this, &Self::OnSceneLoaded);
    Net().acceptsRoomWrite = &Ostrel_MissionObjective_Pursuit_Vehicle_MP::AcceptsRoomWrite;
    Net().memberKeys = Ostrel_MissionObjective_Pursuit_Vehicle_MP::RoomKeys();
}

void Ostrel_NetworkManager::OnDisable() {
    Base::OnDisable();
    Scenes::onLoaded.Unsubscribe(this);
    // The client lives longer than this manager, so the hook set in OnEnable is taken off again.
    Net().acceptsRoomWrite = nullptr;
}

void Ostrel_NetworkManager::OnFirstFrame() {
    Net().SetNickname(playerName);
    Net().followMasterLevel = true;
    ConfigureRates(Service<Motra_NetRates>());
}

// Clients other than the master hold back the room's messages from here on. Something must call
// ResumeMessageQueue later, or they stay held until the connection ends.
void Ostrel_NetworkManager::OnSceneLoaded(int sceneIndex) {
    if (!IsMultiplayer() || !InRoom()) return;
    Ostrel::SetScene(sceneIndex);
    if (IsMasterClient()) return;
    Net().SetQueuePaused(true);
    DebugLog("Ostrel Network Manager: Message queue paused - scene loaded.");
}

void Ostrel_NetworkManager::ResumeMessageQueue() {
    if (!Net().IsQueuePaused()) return;
    Net().SetQueuePaused(false);
    DebugLog("Ostrel Network Manager: Message queue resumed after player initialization.");
}

// The mode changes even when the client is already connected, but the event for a started
// connection is sent only when one was asked for.
void Ostrel_NetworkManager::ConnectToService() {
    networkMode = NetworkMode::Multiplayer;
    if (Net().IsReady()) return DebugLog("Ostrel Network Manager: Already connected to the online service.");
    Net().Connect();
    Event_OnNetworkConnectionStarted();
}

void Ostrel_NetworkManager::ConnectToRegion(const std::string& regionCode) {
    networkMode = NetworkMode::Multiplayer;
    // A client can be connected without being ready yet, so this also turns away a change of
    // region while a connection is still being set up.
    if (Net().IsConnected())
        return DebugLogWarning(
            "Ostrel Network Manager: Already connected to the online service. Disconnect first before changing "
            "regions.");
    // Has to be set before ConnectToService. The code is put in lower case, so "EU" and "eu" ask
    // for the same region.
    Net().settings->fixedRegion = Text::Lower(regionCode);
    if (regionCode.empty())
        DebugLog("Ostrel Network Manager: Connecting to best available region");
    else
        DebugLog("Ostrel Network Manager: Connecting to region: {}", regionCode);
    ConnectToService();
}

void Ostrel_NetworkManager::DisconnectFromService() { Net().Disconnect(); }

void Ostrel_NetworkManager::DisconnectAndLoadScene(int sceneIndex) {
    // Noted before the disconnection is asked for, because OnDisconnected is what loads the scene.
    sceneToLoadAfterDisconnect_ = sceneIndex;
    Net().Disconnect();
}

// A join that is under way or done is answered with a log line, and no second request is sent.
void Ostrel_NetworkManager::JoinLobby() {
    if (Net().State() == ClientState::JoiningLobby)
        return DebugLog("Ostrel Network Manager: Already joining lobby. Waiting for response...");
    if (InLobby()) return DebugLog("Already in lobby.");
    if (!Net().IsReady())
        return DebugLogError("Ostrel Network Manager: Not connected to the online service. Cannot join lobby.");
    Net().JoinLobby();
    DebugLog("Joining lobby...");
}

void Ostrel_NetworkManager::SetMultiplayerMode() {
    networkMode = NetworkMode::Multiplayer;
    if (!Net().IsConnected()) ConnectToService();
    // Sent whether or not a connection was needed, and without waiting for one: listeners learn of
    // the mode, not of a working connection.
    Event_OnNetworkModeChanged(true);
}

void Ostrel_NetworkManager::SetSinglePlayerMode() {
    // Changed before the disconnection, so that a Reconnect still waiting out its delay sees
    // single player and gives up.
    networkMode = NetworkMode::SinglePlayer;
    Net().Disconnect();
    Event_OnNetworkModeChanged(false);
}

SceneObject* Ostrel_NetworkManager::SpawnNetworkPlayer(const Template* vehiclePrefab, Vec3 position, Quat rotation) {
    if (!IsMultiplayer() || !InRoom()) {
        DebugLogError("Ostrel Network Manager: Cannot spawn player - not in multiplayer room.");
        return nullptr;
    }
    if (!vehiclePrefab) {
        DebugLogError("Ostrel Network Manager: Cannot spawn player - vehicle prefab is null.");
        return nullptr;
    }
    // The vehicle is asked for by its template's name. If the client returns none, no event is
    // sent and the caller gets null.
    SceneObject* vehicle = Net().Instantiate(vehiclePrefab->Name(), {position, rotation});
    if (vehicle) Event_OnNetworkPlayerSpawned(*vehicle);
    return vehicle;
}

// Does not say why it ended, so callers test `IsReady` afterwards. It ends at once if the client
// is not connected, so the connection has to be asked for first.
Routine Ostrel_NetworkManager::WaitForConnection(float timeout) {
    for (float waited = 0; Net().IsConnected() && !Net().IsReady() && waited < timeout; waited += Clock::FrameTime())
        co_await NextFrame();
}

// Does nothing in a room. Otherwise the mode changes at once, and the join follows in a routine
// when the client is ready.
void Ostrel_NetworkManager::AutoStartMultiplayer() {
    if (InRoom()) return;
    SetMultiplayerMode();
    Start(JoinWhenConnected());
}

Routine Ostrel_NetworkManager::JoinWhenConnected() {
    co_await WaitForConnection(kConnectTimeout);
    if (Net().IsReady()) {
        Ostrel_UI_Informer::Show("Joining multiplayer...");
        JoinRandomRoom();
    } else {
        DebugLog("Ostrel Network Manager: Auto-start failed - connection timeout");
        Ostrel_UI_Informer::Show("Failed to connect. Starting in singleplayer mode.");
        FallBackToSingleplayer();
    }
}

// Rounds up and shows at least one second, so that the player is not sent back too early: 12.3 s
// left reads as 13, and 0 as 1.
std::string Ostrel_NetworkManager::BusyLine() {
    return fmt::format("Server is busy. Please try again in {} s.", std::max(1, int(std::ceil(Net().RetryIn()))));
}

void Ostrel_NetworkManager::FallBackToSingleplayer() {
    if (Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance()) game->FallbackToSingleplayer();
}

void Ostrel_NetworkManager::OnConnectedToServer() { Event_OnNetworkConnected(); }

void Ostrel_NetworkManager::OnLobbyJoined() { Event_OnNetworkLobbyJoined(); }

void Ostrel_NetworkManager::OnDisconnected(DisconnectCause cause) {
    // A pause left over from a scene load would otherwise carry over into the next connection.
    Net().SetQueuePaused(false);
    Event_OnNetworkDisconnected(std::string(EnumName(cause)));
    ReportDisconnection(cause);
    // -1 stands for no scene. The index is reset as it is read, so a later disconnection does not
    // load the same scene again.
    if (sceneToLoadAfterDisconnect_ != -1) Scenes::Load(std::exchange(sceneToLoadAfterDisconnect_, -1));
}

// Only the two timeouts start a reconnection; the other listed causes just tell the player. A
// cause that is not listed is logged without a message on the screen.
void Ostrel_NetworkManager::ReportDisconnection(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::ConnectFailed:
        case DisconnectCause::ProtocolError:
            DebugLogError("Ostrel Network Manager: Connection exception occurred");
            return Ostrel_UI_Informer::Show("Connection error occurred.");
        case DisconnectCause::ServerTimeout:
        case DisconnectCause::ClientTimeout:
            DebugLogWarning("Ostrel Network Manager: Connection timeout - attempting reconnection");
            Start(Reconnect());
            return Ostrel_UI_Informer::Show("Connection lost. Attempting to reconnect...");
        case DisconnectCause::Kicked:
        case DisconnectCause::Misbehaved:
        case DisconnectCause::ServerClosed:
            DebugLogWarning("Ostrel Network Manager: Disconnected by server");
            return Ostrel_UI_Informer::Show("Disconnected from server.");
        case DisconnectCause::WrongVersion:  // the only credential that a server asks for
            DebugLogError("Ostrel Network Manager: Authentication failed");
            return Ostrel_UI_Informer::Show("Authentication failed. Please restart the game.");
        case DisconnectCause::ServerFull:
            DebugLogWarning("Ostrel Network Manager: Server is full");
            return Ostrel_UI_Informer::Show("Server is full. Please try again later.");
        case DisconnectCause::ServerBusy:
            DebugLogWarning("Ostrel Network Manager: Server is busy");
            return Ostrel_UI_Informer::Show(BusyLine());
        default: return DebugLog("Ostrel Network Manager: Disconnected - {}", EnumName(cause));
    }
}

// Tries the quickest way back first: a rejoin if the player was in a room, and a fresh connection
// followed by a join by name if the client refuses that.
Routine Ostrel_NetworkManager::Reconnect() {
    co_await Seconds(kReconnectDelay);
    // In the meantime something else may have connected, or the player may have chosen single
    // player.
    if (Net().IsConnected() || !IsMultiplayer()) co_return;

    // Reading the flag also clears it, so one stay in a room is good for one attempt to return.
    if (!std::exchange(wasInRoomBeforeDisconnect_, false)) {
        DebugLog("Ostrel Network Manager: Reconnecting to master server...");
        Net().Connect();
        co_return;
    }
    DebugLog("Ostrel Network Manager: Attempting to reconnect and rejoin room...");
    if (Net().Rejoin()) co_return;
    DebugLog("Ostrel Network Manager: ReconnectAndRejoin failed, falling back to ConnectUsingSettings...");
    co_await ConnectAndRejoin();
}

Routine Ostrel_NetworkManager::ConnectAndRejoin() {
    // The players noted in the markers belong to the lost session and may have moved or left
    // since.
    markerPlayerTracking_.clear();
    Net().Connect();
    // The room can be joined only once the client is ready, so the routine waits up to 15 s and
    // then tests what came of it.
    co_await WaitForConnection(kConnectTimeout);
    if (!Net().IsReady()) {
        DebugLog("Ostrel Network Manager: Reconnection timeout - failed to connect to master server.");
    } else if (lastRoomName_.empty()) {
        DebugLog("Ostrel Network Manager: Connected to master server. No room to rejoin.");
    } else {
        DebugLog("Ostrel Network Manager: Connected, attempting to rejoin room: {}", lastRoomName_);
        // Only sends the request; whether the room still takes the player is reported through the
        // room callbacks.
        Net().JoinRoom(lastRoomName_);
    }
}
