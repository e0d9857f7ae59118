#pragma once

#include "game/Scripts/Debug/Ostrel_DebugModule.h"

/// The connection, the room and its players; room operations by hand, and a bad link on demand. Once the tab is
/// initialized, every connection goes on to the lobby.
class Ostrel_DebugModule_Multiplayer : public Ostrel_DebugModule {
    COMPONENT(Ostrel_DebugModule_Multiplayer, Ostrel_DebugModule)
public:
    Ref<Button> connectButton, disconnectButton;
    Ref<Toggle> networkModeToggle;
    Ref<TextField> roomNameInput;
    Ref<Button> createRoomButton, joinRoomButton, joinRandomButton, leaveRoomButton, debugRoomButton;
    Ref<Toggle> roomVisibleToggle, roomOpenToggle;  ///< like the size, for the next room that is created
    Ref<Slider> maxPlayersSlider, latencySlider, packetLossSlider;
    Ref<Toggle> packetLossToggle;
    Ref<Button> spawnAIButton, kickAllButton;
    Ref<Toggle> autoReconnectToggle;  ///< only logs
    Ref<Label> networkModeText, maxPlayersText, latencyText, packetLossText;
    Ref<Label> connectionStatusText, roomInfoText, playerListText, networkStatsText;

    /// Both act each way, need a connection, and stay until they are changed.
    void SetSimulatedLatency(int latencyMs);
    void SetPacketLoss(int lossPercentage);
    /// For the master: one of the player's cars with a computer driver, as an object of the room.
    void SpawnTestAI();
    void UpdateNetworkModeText(bool isMultiplayer);

    FIELDS(connectButton, disconnectButton, networkModeToggle, roomNameInput, createRoomButton, joinRoomButton,
           joinRandomButton, leaveRoomButton, debugRoomButton, roomVisibleToggle, roomOpenToggle, maxPlayersSlider,
           latencySlider, packetLossSlider, packetLossToggle, spawnAIButton, kickAllButton, autoReconnectToggle,
           networkModeText, maxPlayersText, latencyText, packetLossText, connectionStatusText, roomInfoText,
           playerListText, networkStatsText)

private:
    struct Traffic {
        double time = 0;  ///< real s
        uint64_t bytesSent = 0, bytesReceived = 0;
    };

    void OnInitialize() override;
    void OnModuleUpdate() override;
    void BindConnection();
    void BindRooms();
    void BindRoomOptions();
    void BindBadLink();

    /// The room that the field names, as the room list will show it.
    std::string RoomName() const;
    void KickAll();
    void AdoptTestCars();
    std::string DescribeTraffic();
    void UpdateControlStates();

    Traffic lastTraffic_;  ///< the totals at the last refresh
};
