#include "game/Scripts/Debug/Ostrel_DebugModule_Multiplayer.h"

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Template.h"
#include "engine/ui/Markup.h"
#include "game/Data/Ostrel_PlayerVehicles.h"
#include "game/Scripts/Debug/Ostrel_DebugControls.h"
#include "game/Scripts/Debug/Ostrel_DebugPanel.h"
#include "game/Scripts/Managers/Ostrel_NetworkManager.h"
#include "game/Scripts/Missions/Ostrel_SpawnPoint.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Ostrel_Events.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "online/client/NetView.h"
#include "online/client/Network.h"
#include "vehicle/Scripts/Others/Motra_Math.h"
#include "vehicle/Scripts/Vehicle/Motra_AI.h"

using namespace Ostrel_DebugControls;
using Ostrel::DebugLog;

namespace {

using Manager = Ostrel_NetworkManager;

constexpr float kRefreshInterval = 0.5f;  // s
constexpr double kKilobyte = 1024;

/// A handler that runs `action` with the network manager first, and does nothing in a scene without one.
template <class... Args, class Action>
auto WithManager(Action action) {
    return [action](Args... args) {
        if (Manager* manager = Manager::Instance()) action(*manager, args...);
    };
}

template <class List>
const auto& AnyOf(const List& list) {
    return list[Random().Int(0, list.size())];
}

void GiveComputerDriver(const SceneObject& car) {
    if (car.GetInChildren<Motra_AI>(Search::InactiveToo)) return;
    if (const auto* hub = car.GetInChildren<Motra_OtherAddons>()) hub->Object().AddChild("Motra_AI").Add<Motra_AI>();
}

/// A colour and words.
std::pair<const char*, const char*> Describe(ClientState state) {
    switch (state) {
        case ClientState::Created:
        case ClientState::Disconnected: break;
        case ClientState::Connecting: return {"yellow", "Connecting to Master..."};
        case ClientState::ConnectedToServer: return {"yellow", "Connected to Master"};
        case ClientState::JoiningLobby: return {"yellow", "Joining Lobby..."};
        case ClientState::InLobby: return {"green", "In Lobby (Ready)"};
        case ClientState::JoiningRoom: return {"yellow", "Joining/Creating Room..."};
        case ClientState::InRoom: return {"green", "In Room"};
        case ClientState::LeavingRoom: return {"yellow", "Leaving Room..."};
        case ClientState::Disconnecting: return {"yellow", "Disconnecting..."};
    }
    return {"red", "Disconnected"};
}

std::string DescribeConnection() {
    const auto [color, words] = Describe(Net().State());
    std::string text = fmt::format("Connection: <color={}>{}</color>", color, words);
    if (Net().IsConnected() && !Net().Region().empty()) text += "\nRegion: " + Markup::Escape(Net().Region());
    if (Net().IsReady()) text += fmt::format("\nServer: {}", Net().InRoom() ? "Room" : "Master");
    return text;
}

std::string MasterName() {
    if (Net().IsMaster()) return "You";
    const NetPlayer* master = Net().Master();
    return master && !master->nickname.empty() ? Markup::Escape(master->nickname) : "None";
}

std::string DescribeRoom() {
    const RoomInfo* room = Net().CurrentRoom();
    if (!room) return "Not in room";
    return fmt::format("Room: {}\nPlayers: {}/{}\nMaster: {}\nOpen: {} | Visible: {}", Markup::Escape(room->name),
                       Net().Players().size(), room->maxPlayers, MasterName(), Text::Of(room->open),
                       Text::Of(room->visible));
}

std::string ListPlayers() {
    if (!Net().InRoom()) return "Players:\n(Not in room)";
    std::string text = "Players:\n";
    for (const NetPlayer& player : Net().Players())
        text += fmt::format("- {}{}{} [ID: {}]\n", Markup::Escape(player.nickname),
                            &player == Net().Master() ? " (Master)" : "",
                            player.actor == Net().LocalActor() ? " (You)" : "", player.actor);
    return text;
}

}  // namespace

// Controls

void Ostrel_DebugModule_Multiplayer::OnInitialize() {
    moduleName = "Multiplayer";
    BindConnection();
    BindRooms();
    BindRoomOptions();
    BindBadLink();
    Ostrel_Events::OnNetworkConnected.Subscribe(this, WithManager(std::mem_fn(&Manager::JoinLobby)));
    Ostrel_Events::OnNetworkMasterClientChanged.Subscribe(this, &Self::AdoptTestCars);
}

void Ostrel_DebugModule_Multiplayer::BindConnection() {
    OnClick(connectButton, this, WithManager([](Manager& manager) {
                manager.ConnectToService();
                DebugLog("Connecting to the online servers...");
            }));
    OnClick(disconnectButton, this, WithManager([](Manager& manager) {
                manager.DisconnectFromService();
                DebugLog("Disconnecting from the online service...");
            }));
    OnChange(networkModeToggle, this, WithManager<bool>([](Manager& manager, bool on) {
                 on ? manager.SetMultiplayerMode() : manager.SetSinglePlayerMode();
                 DebugLog("Switched to {} mode", on ? "Multiplayer" : "SinglePlayer");
             }));
    OnChange(networkModeToggle, this, &Self::UpdateNetworkModeText);
    OnChange(autoReconnectToggle, this, [](bool on) { DebugLog("Auto-reconnect: {}", Text::Of(on)); });
}

void Ostrel_DebugModule_Multiplayer::BindRooms() {
    if (roomNameInput) roomNameInput->SetTextSilently(fmt::format("DebugRoom_{}", Random().Int(1000, 9999)));
    OnClick(createRoomButton, this, WithManager([this](Manager& manager) {
                manager.CreateRoom(RoomName());
                DebugLog("Creating room: {}", RoomName().empty() ? "Auto-generated name" : RoomName());
            }));
    OnClick(joinRoomButton, this, WithManager([this](Manager& manager) {
                if (RoomName().empty()) return;
                manager.JoinOrCreateRoom(RoomName());
                DebugLog("Joining or creating room: {}", RoomName());
            }));
    OnClick(joinRandomButton, this, WithManager([](Manager& manager) {
                manager.JoinRandomRoom();
                DebugLog("Joining random room...");
            }));
    OnClick(leaveRoomButton, this, WithManager([](Manager& manager) {
                if (!manager.InRoom()) return;
                manager.LeaveRoom();
                DebugLog("Leaving room...");
            }));
    OnClick(debugRoomButton, debugPanel.Get(), &Ostrel_DebugPanel::JoinDebugRoom);
    OnClick(spawnAIButton, this, &Self::SpawnTestAI);
    OnClick(kickAllButton, this, &Self::KickAll);
}

void Ostrel_DebugModule_Multiplayer::BindRoomOptions() {
    const Manager defaults;
    const Manager& current = Manager::Instance() ? *Manager::Instance() : defaults;
    const auto showSize = [this](int size) { Write(maxPlayersText, fmt::format("Max Players: {}", size)); };
    SetUp(maxPlayersSlider, 2, 20, current.maxPlayersPerRoom);
    showSize(current.maxPlayersPerRoom);
    Mirror(roomVisibleToggle, current.roomIsVisible);
    Mirror(roomOpenToggle, current.roomIsOpen);

    OnChange(maxPlayersSlider, this, WithManager<int>([showSize](Manager& manager, int size) {
                 manager.maxPlayersPerRoom = size;
                 showSize(size);
             }));
    OnChange(roomVisibleToggle, this, WithManager<bool>([](Manager& manager, bool on) {
                 manager.roomIsVisible = on;
                 DebugLog("Room visible in lobby: {}", Text::Of(on));
             }));
    OnChange(roomOpenToggle, this, WithManager<bool>([](Manager& manager, bool on) {
                 manager.roomIsOpen = on;
                 DebugLog("Room open for joining: {}", Text::Of(on));
             }));
}

void Ostrel_DebugModule_Multiplayer::BindBadLink() {
    const auto showLatency = [this](int ms) { Write(latencyText, fmt::format("Latency: {}ms", ms)); };
    const auto showLoss = [this](int percent) { Write(packetLossText, fmt::format("Loss: {}%", percent)); };
    // The client outlives the scene, and so does its trouble.
    const LinkTrouble trouble = Net().simulatedIncoming;
    SetUp(latencySlider, 0, 500, trouble.lagMs);
    SetUp(packetLossSlider, 0, 50, trouble.lossPercent);
    showLatency(trouble.lagMs);
    showLoss(trouble.lossPercent);
    Mirror(packetLossToggle, trouble.lossPercent > 0);
    Allow(packetLossSlider, trouble.lossPercent > 0);

    OnChange(latencySlider, this, &Self::SetSimulatedLatency);
    OnChange(latencySlider, this, showLatency);
    OnChange(packetLossSlider, this, &Self::SetPacketLoss);
    OnChange(packetLossSlider, this, showLoss);
    OnChange(packetLossToggle, this, [this](bool on) {
        Allow(packetLossSlider, on);
        SetPacketLoss(on && packetLossSlider ? packetLossSlider->Value() : 0);
    });
}

std::string Ostrel_DebugModule_Multiplayer::RoomName() const {
    return roomNameInput ? Ostrel_NetworkManager::RoomNameOf(roomNameInput->GetText()) : "";
}

// Commands

void Ostrel_DebugModule_Multiplayer::SetSimulatedLatency(int latencyMs) {
    if (!Net().IsConnected()) return;
    Net().simulatedIncoming.lagMs = Net().simulatedOutgoing.lagMs = latencyMs;
    DebugLog("Simulated latency set to: {}ms", latencyMs);
}

void Ostrel_DebugModule_Multiplayer::SetPacketLoss(int lossPercentage) {
    if (!Net().IsConnected()) return;
    Net().simulatedIncoming.lossPercent = Net().simulatedOutgoing.lossPercent = lossPercentage;
    DebugLog("Packet loss set to: {}%", lossPercentage);
}

void Ostrel_DebugModule_Multiplayer::KickAll() {
    if (!Net().IsMaster()) return;
    for (const NetPlayer& player : Net().Players())
        if (player.actor != Net().LocalActor()) Net().Kick(player.actor);
    DebugLog("Kicked all players");
}

void Ostrel_DebugModule_Multiplayer::SpawnTestAI() {
    if (!Net().IsMaster()) return DebugLog("Only master client can spawn AI");
    const auto spawnPoints = Scenes::FindAll<Ostrel_SpawnPoint>();
    if (spawnPoints.empty()) return DebugLog("No spawn points found");
    const Pose pose = AnyOf(spawnPoints)->Object().WorldPose();

    const Ostrel_PlayerVehicles* catalogue = Ostrel_PlayerVehicles::Instance();
    if (!catalogue || catalogue->playerVehicles.empty()) return;
    const Shared<Template>& vehicle = AnyOf(catalogue->playerVehicles).vehicle;
    if (!vehicle) return;

    const SceneObject* car = Net().InstantiateForRoom(vehicle->Name(), pose);
    if (!car) return Ostrel::DebugLogError("Could not spawn test AI vehicle: {}", vehicle->Name());
    GiveComputerDriver(*car);
    DebugLog("Spawned test AI vehicle");
}

// Only the old master's copies had a driver. Without one they would follow the new master's keys.
void Ostrel_DebugModule_Multiplayer::AdoptTestCars() {
    if (!Net().IsMaster()) return;
    for (const Ostrel_Player* car : Scenes::FindAll<Ostrel_Player>())
        if (const NetView* view = car->NetViewComp(); view && view->ViewId() != 0 && view->Owner() == Protocol::kRoom)
            GiveComputerDriver(car->Object());
}

// Readouts

void Ostrel_DebugModule_Multiplayer::OnModuleUpdate() {
    if (!updateTimer.Tick(kRefreshInterval)) return;
    Write(connectionStatusText, DescribeConnection());
    Write(roomInfoText, DescribeRoom());
    Write(playerListText, ListPlayers());
    Write(networkStatsText, DescribeTraffic());
    UpdateControlStates();
    if (const Manager* manager = Manager::Instance()) {
        Mirror(networkModeToggle, manager->IsMultiplayer());
        UpdateNetworkModeText(manager->IsMultiplayer());
    }
}

void Ostrel_DebugModule_Multiplayer::UpdateNetworkModeText(bool isMultiplayer) {
    Write(networkModeText, isMultiplayer ? "Mode: Multiplayer" : "Mode: SinglePlayer");
}

std::string Ostrel_DebugModule_Multiplayer::DescribeTraffic() {
    const Traffic now{Clock::RealTime(), Net().BytesSent(), Net().BytesReceived()};
    const Traffic before = std::exchange(lastTraffic_, now);
    if (!Net().IsConnected()) return "Network Stats:\n(Not connected)";

    const auto rate = [&](uint64_t Traffic::*total) {
        // A new connection counts from 0.
        const uint64_t bytes = now.*total >= before.*total ? now.*total - before.*total : now.*total;
        return SafeDivide(bytes / kKilobyte, now.time - before.time);
    };
    return fmt::format(
        "Network Stats:\nPing: {}ms\nSend Rate: {}/s\nSerialize Rate: {}/s\nIn: {:.1f} KB/s\nOut: {:.1f} KB/s\n"
        "Total Sent: {:.1f} KB\nTotal Received: {:.1f} KB",
        Net().PingMs(), Net().sendRate, Net().serializationRate, rate(&Traffic::bytesReceived),
        rate(&Traffic::bytesSent), now.bytesSent / kKilobyte, now.bytesReceived / kKilobyte);
}

void Ostrel_DebugModule_Multiplayer::UpdateControlStates() {
    const bool inRoom = Net().InRoom(), inLobby = Net().InLobby();
    Allow(connectButton, !Net().IsConnected());
    Allow(disconnectButton, Net().IsConnected());
    for (Button* entry : {createRoomButton, joinRandomButton, debugRoomButton}) Allow(entry, inLobby);
    Allow(joinRoomButton, inLobby && !RoomName().empty());
    Allow(leaveRoomButton, inRoom);
    for (Button* privilege : {spawnAIButton, kickAllButton}) Allow(privilege, Net().IsMaster());
    Allow(maxPlayersSlider, !inRoom);
    for (Toggle* option : {roomVisibleToggle, roomOpenToggle}) Allow(option, !inRoom);
}
