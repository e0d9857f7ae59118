#pragma once

#include <map>
#include <set>

#include "engine/core/Event.h"
#include "game/Scripts/Base/AOstrel_NetComponent.h"

class Template;

/// A gameplay scene's door to the room service: it connects, enters and leaves rooms, turns what the service reports
/// into `Ostrel_Events`, and keeps track of who stands in which mission marker. The connection outlives it.
class Ostrel_NetworkManager : public AOstrel_NetComponent {
    COMPONENT(Ostrel_NetworkManager, AOstrel_NetComponent)
public:
    enum class NetworkMode { SinglePlayer, Multiplayer };

    /// The player property that lists the markers in which a player stands: "12,7".
    static constexpr const char* PLAYER_MARKERS_PROPERTY = "m";

    static Ostrel_NetworkManager* Instance() { return FirstInScene<Ostrel_NetworkManager>(); }

    NetworkMode networkMode = NetworkMode::SinglePlayer;
    int maxPlayersPerRoom = 8;  ///< of the rooms that it creates, and of those that a random join finds
    std::string playerName = "Player";
    std::string roomName;  ///< the last one asked for
    bool roomIsVisible = true, roomIsOpen = true;
    std::string missionType = "FreeRoam";  ///< follows the room's
    std::string defaultMissionType = "FreeRoam";
    /// With the marker's view id and the new count.
    Event<int, int> OnMarkerPlayerCountChanged;

    bool IsMultiplayer() const { return networkMode == NetworkMode::Multiplayer; }
    bool InRoom() const;
    bool IsInRoomAndReady() const { return InRoom(); }
    bool InLobby() const;
    bool IsMasterClient() const;
    int PlayerCount() const;

    // The connection

    void ConnectToService();
    /// Empty for the best region.
    void ConnectToRegion(const std::string& regionCode);
    void DisconnectFromService();
    void JoinLobby();
    void SetMultiplayerMode();
    void SetSinglePlayerMode();
    /// Connects and joins any room; failing that, the game starts in single player.
    void AutoStartMultiplayer();
    void DisconnectAndLoadScene(int sceneIndex);
    /// After a scene load the room's messages wait until the player has a car.
    void ResumeMessageQueue();
    SceneObject* SpawnNetworkPlayer(const Template* vehiclePrefab, Vec3 position, Quat rotation);
    /// Ends when the service is ready, when connecting has failed, or after that many game seconds.
    static Routine WaitForConnection(float timeout);

    // Rooms. An operation that cannot be done logs why.

    /// Without a name it makes one up.
    void CreateRoom(const std::string& name = "");
    void CreateRoomWithOptions(const std::string& name, const RoomOptions& options);
    void JoinRoom(const std::string& name);
    void JoinOrCreateRoom(const std::string& name);
    /// Creates a room if none matches.
    void JoinRandomRoom();
    void LeaveRoom();
    void SignalPlayerReady();
    static bool IsPlayerLoaded(const NetPlayer* player);
    std::string GetCurrentMissionType() const;
    int GetCurrentRoomScene() const;
    /// "City Night" for Ostrel_City_Night.
    static std::string GetSceneDisplayName(int sceneIndex);
    /// "Ann's Room 4711", and "Player's Room 4711" for an owner with a blank name.
    static std::string MakeUpRoomName(const std::string& owner);
    /// The room that a typed name stands for, as the room list shows it to all, in letters that the game draws:
    /// "张伟's Room" is "zhāng wěi's Room". What repeats a typed room name shows this.
    static std::string RoomNameOf(std::string_view typed);
    /// What the player is told when the server turns this address away for a while: why, and when to come back.
    static std::string BusyLine();

    // Markers. Each client speaks for its own player, and learns of a change when the service reports it back.

    void RegisterPlayerInMarker(int markerViewID, int actorNumber);
    void UnregisterPlayerInMarker(int markerViewID, int actorNumber);
    /// Takes the local player out of it.
    void ClearMarkerTracking(int markerViewID);
    /// Actor numbers.
    std::set<int> GetPlayersInMarker(int markerViewID) const;
    static std::set<int> GetPlayerMarkers(const NetPlayer& player);

    FIELDS(networkMode, maxPlayersPerRoom, playerName, roomName, roomIsVisible, roomIsOpen, missionType,
           defaultMissionType, sceneToLoadAfterDisconnect_, wasInRoomBeforeDisconnect_, lastRoomName_)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    void OnConnectedToServer() override;
    void OnDisconnected(DisconnectCause cause) override;
    void OnLobbyJoined() override;
    void OnRoomJoined() override;
    void OnRoomLeft() override;
    void OnCreateRoomFailed(RoomError error, const std::string& message) override;
    void OnJoinRoomFailed(RoomError error, const std::string& message) override;
    void OnJoinRandomFailed(RoomError, const std::string&) override { CreateRoom(); }
    void OnPlayerJoined(const NetPlayer& player) override;
    void OnPlayerLeft(const NetPlayer& player) override;
    void OnMasterChanged(const NetPlayer& master) override;
    void OnPlayerPropertiesChanged(const NetPlayer& player, const NetProperties& changed) override;
    void OnRoomPropertiesChanged(const NetProperties& changed) override;

    void OnSceneLoaded(int sceneIndex);
    void ReportDisconnection(DisconnectCause cause);
    Routine Reconnect();
    Routine ConnectAndRejoin();
    Routine JoinWhenConnected();
    static void FallBackToSingleplayer();

    void NoteRoom();
    RoomOptions OwnRoomOptions();

    void PublishPresence(int markerViewID, int actorNumber, bool inside);
    void UpdateOccupancy(int actorNumber, const std::set<int>& markers);
    void CleanupPlayerFromAllMarkers(int actorNumber) { UpdateOccupancy(actorNumber, {}); }

    std::map<int, std::set<int>> markerPlayerTracking_;  ///< actors by marker; no set is empty
    int sceneToLoadAfterDisconnect_ = -1;
    bool wasInRoomBeforeDisconnect_ = false;
    std::string lastRoomName_;
};
