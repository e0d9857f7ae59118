#pragma once

#include <map>

#include "game/Scripts/Base/AOstrel_Manager.h"
#include "game/Scripts/Base/AOstrel_Mission.h"
#include "game/Scripts/Base/IOstrel_CheckEditorError.h"
#include "game/Scripts/Base/Ostrel_GameStates.h"
#include "game/Scripts/Missions/Ostrel_SpawnPoint.h"
#include "online/client/NetCalls.h"

class NetView;
class Ostrel_Marker_Multiplayer;
class Ostrel_Player;
class Template;

/// Runs a gameplay scene: the game state and its countdown, the players' cars alone and in a room, the current mission
/// and its messages, and the money that driving earns. Each heading below has a source file of its own.
class Ostrel_GameplayManager : public AOstrel_Manager, public IOstrel_CheckEditorError, public NetCallable {
    COMPONENT(Ostrel_GameplayManager, AOstrel_Manager)
public:
    using GameState = Ostrel_GameStates::GameState;

    /// The key of the car outside a room; as a winner, the computer or nobody.
    static constexpr int kNoActor = -1;
    /// Changes of these sizes are published at once.
    static constexpr float HEALTH_SYNC_THRESHOLD = 10, SCORE_SYNC_THRESHOLD = 100, FELONY_SYNC_THRESHOLD = 1;

    /// What a player keeps when one car replaces another. The looks come from the stored loadout.
    struct PlayerStateData {
        Pose pose;
        Vec3 velocity, angularVelocity;
        float health = 0, score_Speed = 0, score_Drift = 0, score_Stunt = 0;
        float felony = 0, busting = 0, policeFineMoney = 0;
        bool busted = false, policeNearby = false, inPursue = false;
        float speedingTime = 0, stuntingTime = 0, driftingTime = 0, timeForGarage = 0;
        std::string vehicleSaveName, playerName;
        Color playerColor;
        float scoreMultiplier = 0, damageMP = 0, felonyMultiplier = 0, bustingMP = 0;
    };
    /// What any member of a room has published.
    struct Ostrel_PlayerNetworkStats {
        std::string playerName;
        float totalScore = 0, health = 0, felony = 0;
        bool isAlive = false, isBusted = false, onMission = false;
        int vehicleIndex = 0;
    };

    static Ostrel_GameplayManager* Instance() { return FirstInScene<Ostrel_GameplayManager>(); }

    Ref<Ostrel_SpawnPoint> spawnPoint;
    std::vector<Ref<Ostrel_SpawnPoint>> multiplayerSpawnPoints;  ///< left empty: all of the scene
    float minSafeSpawnDistance = 1;                              ///< m between players
    int countdownToStart = 3;                                    ///< s
    bool isDay = true;                                           ///< otherwise cars get their low beams
    float networkSyncInterval = 0.5f;                            ///< s between two pushes of the statistics

    GameState gameState = GameState::Stopped;  ///< a change acts in the next frame
    float timeSinceGameStart = 0;              ///< s spent in `Started`
    Ref<Ostrel_Player> player;                 ///< the local one; null before it spawns, and during a switch
    std::vector<Ref<Ostrel_Player>> allPlayers;
    std::map<int, Ref<Ostrel_Player>> playersByActorNumber;
    std::map<int, Vec3> playerSpawnPositions;  ///< reservations, by actor
    bool hasNetworkVehicle = false;
    int lastSelectedVehicleIndex = 0;
    bool isAutoStartingMultiplayer = false;  ///< the scene's start waits for the multiplayer panel
    std::vector<Ref<Ostrel_Marker_Multiplayer>> multiplayerMarkers;

    Ref<AOstrel_Mission> currentMission, defaultMission;
    float timeLimit = -1;  ///< s left of the mission; -1 for no limit
    double earliestMissionFinishTime = std::numeric_limits<double>::max();
    int missionWinnerActorNumber = kNoActor;

    NetView* NetViewComp() const;
    Errors CheckErrors() override;
    void ListCalls(NetCalls& calls) override;

    /// Counts down, and starts the current mission.
    void StartMission(float countDown) { Start(Countdown(countDown)); }
    /// Of the local player only. A wrecked or busted car does not get it.
    void SetAllPlayersControl(bool canControl);
    void PayFineToBeFree();
    void SaveMoneyInterval();
    void CheckIsDay() const;

    // Lobby

    /// They show only outside a room.
    void UpdateMultiplayerMarkers();
    void SetMultiplayerMarkersState(bool state);
    /// Inactive ones too.
    static std::vector<Ostrel_Marker_Multiplayer*> GetAllMultiplayerMarkers();
    int GetActiveMultiplayerMarkerCount() const;

    // Spawning

    /// Stores the correction of an index that names no car.
    static int ValidateVehicleIndex(int index);
    const Template* GetValidatedVehiclePrefab();
    void SpawnPlayer();
    /// Without a pose, at the spawn point with the most room.
    void SpawnNetworkPlayer(std::optional<Pose> customPose = {});
    /// Players wait for different times, so that each knows where the earlier ones went.
    Routine SpawnNetworkPlayerWithDelay(std::optional<Pose> customPose = {});
    Routine RespawnPlayerAfterDelay(float delay);

    // Places

    /// Also reserves it.
    Pose GetMultiplayerSpawnPoint();
    Ostrel_SpawnPoint::Choice FindBestSpawnPoint() const;
    /// That position, or one nearby that leaves the others room.
    Vec3 ValidateSpawnPosition(Vec3 desiredPos, float safetyBuffer) const;
    /// On a ring around the base, and if it can be, not behind a wall.
    static Vec3 GetRandomOffsetPosition(Vec3 basePosition, float minRadius, float maxRadius, int maxAttempts = 12);
    static bool IsSpawnPathClear(Vec3 fromPos, Vec3 toPos);
    /// Every player's car, and the reservations of the others.
    std::vector<Vec3> GetOccupiedSpawnPositions() const;
    void ClearLocalSpawnReservation(bool sendRPC);

    // Players

    void RegisterPlayer(Ostrel_Player& vehicle, int actorNumber);
    /// The actor's entry stays if it is another car's by now.
    void UnregisterPlayer(const Ostrel_Player& vehicle, int actorNumber);
    void SendUnregistration(int actorNumber) const;
    Ostrel_Player* GetPlayerByActorNumber(int actorNumber) const;
    static void SetupNetworkPlayer(Ostrel_Player& vehicle, bool isLocal);
    void CleanupDisconnectedPlayers();
    /// The nickname as rich text, set apart from the toast's own words: a name may read "Ann won the race. Bob".
    static std::string NameInToast(int actorNumber);

    // Statistics

    void SyncPlayerData();
    bool NeedsImmediateSync() const;
    /// Only with a network car.
    void ForceNetworkSync();
    static Ostrel_PlayerNetworkStats GetPlayerStats(const NetPlayer* member);
    template <class T>
    static T GetPlayerProperty(const NetPlayer* member, std::string_view propertyKey, T defaultValue);

    // Missions

    /// False in free roam.
    bool OnMission() const { return currentMission && defaultMission && currentMission != defaultMission; }
    void MissionCompleted(bool success);
    /// Back to free roam without a result. The caller switches the mission off.
    void AbandonMission();
    /// Shows a result and pays for a success, whether or not that mission is still the current one.
    void SettleMission(const AOstrel_Mission& mission, bool success);
    bool IsLocalPlayerInMission(const AOstrel_Mission* mission) const;
    bool IsLocalPlayerInMission() const { return IsLocalPlayerInMission(currentMission); }
    /// In a room, for everybody and through the master.
    void AddTime(int seconds);
    /// Each countdown does it. A master that sits a run out has none, and must do it when the run starts.
    void ResetMissionWinner();
    static void ShowRaceWinner(int actor);

    // Relay: missions name themselves by their view's id, and receive as `IOstrel_RelayedMission`

    void SendMissionRPC_RaceCompleted(int winnerActorNumber, int missionViewID) const;
    void SendMissionRPC_PlayerFinished(int actorNumber, double finishTime, int missionViewID) const;
    void SendMissionRPC_CheckpointPassed(int actorNumber, int checkpointIndex, int missionViewID) const;
    void SendMissionRPC_CheckpointTimeout(int missionViewID) const;
    void SendMissionRPC_AnnounceWinner(int winnerActor, double finishTime, int missionViewID) const;
    void SendMissionRPC_ObstacleHit(int actorNumber, int obstacleIndex, int missionViewID) const;
    void SendMissionRPC_TrailblazerComplete(int winnerActorNumber, int winningHits, int secondHits, bool timedOut,
                                            int missionViewID) const;
    void SendMissionRPC_RequestWinnerAnnouncement(int finisherActor, double finishTime, int missionViewID) const;

    // Switching between playing alone and in a room

    std::optional<PlayerStateData> SavePlayerState() const;
    /// All but the pose and the motion.
    void RestorePlayerState(const PlayerStateData& data);
    bool isTransitioningToMultiplayer() const { return toMultiplayer_.IsRunning(); }
    bool isTransitioningToSinglePlayer() const { return toSinglePlayer_.IsRunning(); }
    void FallbackToSingleplayer();
    void OnMultiplayerAutoStartCancelled();

    FIELDS(spawnPoint, multiplayerSpawnPoints, minSafeSpawnDistance, countdownToStart, isDay, networkSyncInterval,
           gameState, timeSinceGameStart, player, allPlayers, hasNetworkVehicle, lastSelectedVehicleIndex,
           isAutoStartingMultiplayer, currentMission, defaultMission, timeLimit, earliestMissionFinishTime,
           missionWinnerActorNumber, oldScore_)

private:
    /// Extra room, in metres, for a car that appears where the player was rather than at a spawn point.
    static constexpr float kSpawnBuffer = 2;

    struct LastSynced {
        float health = 100, score = 0, felony = 0;
        bool busted = false, alive = true;
    };
    /// What a member has asked the master to add to the clock in the current run.
    struct AddedTime {
        int seconds = 0;
        bool warned = false;  ///< of a request that was ignored
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

    /// A call on the manager's view. Defined in Ostrel_GameplayManager_Send.h.
    template <class... Args>
    void Send(std::string_view name, To target, const Args&... args) const;

    Routine Countdown(float seconds);
    void ApplyGameState();
    void OfferMissionTutorials(GameState state) const;

    void StartInLobby();
    void StartInRoom();
    /// Lights and stored loadout.
    void DressPlayer(bool warnOfMissingModules) const;
    void AnnouncePlayer() const;
    static void ShowDrivingControlsTutorial();
    void RemovePlayer();

    Pose ChooseNetworkSpawn(const std::optional<Pose>& customPose);
    void ReserveSpawnPosition(Vec3 position);
    void ClearReservationsOfDeparted();
    void RPC_ReserveSpawnPosition(int actorNumber, Vec3 spawnPosition);
    void RPC_ClearSpawnPosition(int actorNumber);

    void OnNetworkPlayerLeft();
    void RPC_RegisterPlayer(int netViewID, int actorNumber);
    void RPC_UnregisterPlayer(int actorNumber);

    void SyncWhenDue();
    static void ReportWrongType(std::string_view propertyKey, const NetValue& wanted, const NetValue& stored);

    void RestoreWorld();
    void ShutDown(AOstrel_Mission& mission);
    void RPC_RequestAddTime(int secondsToAdd, const NetMessageInfo& info);
    /// Empty if the master takes it.
    std::string RefusalToAddTime(int seconds, int addedBefore, int sender) const;
    void RPC_SyncTimeLimit(float syncedTimeLimit) { timeLimit = syncedTimeLimit; }
    void RPC_SpawnRoomObject(std::string prefabName, Vec3 position, Quat rotation);

    /// Only then may a result for it end a run here.
    bool IsPlaying(const AOstrel_Mission* mission) const;
    void RPC_Mission_RaceCompleted(int winnerActorNumber, int missionViewID);
    void RPC_Mission_PlayerFinished(int actorNumber, double finishTime, int missionViewID);
    void RPC_Mission_CheckpointPassed(int actorNumber, int checkpointIndex, int missionViewID);
    void RPC_Mission_CheckpointTimeout(int missionViewID);
    void RPC_Mission_AnnounceWinner(int winnerActor, double finishTime, int missionViewID);
    void RPC_Mission_ObstacleHit(int actorNumber, int obstacleIndex, int missionViewID);
    void RPC_Mission_TrailblazerComplete(int winnerActorNumber, int winningHits, int secondHits, bool timedOut,
                                         int missionViewID);
    void RPC_Mission_RequestWinnerAnnouncement(int finisherActor, double finishTime, int missionViewID);

    void OnNetworkRoomJoined(const std::string& roomName);
    void OnNetworkRoomLeft();
    Routine TransitionToMultiplayer();
    Routine TransitionToSinglePlayer();
    /// Ends any switch or spawn that is under way, and takes the player's state out of the car.
    void BeginSwitch();
    void FinishSwitch(float velocityDelay);
    Routine RestoreVelocityAfterDelay(PlayerStateData data, float delay);

    mutable Ref<NetView> netView_;
    GameState gameState_Old_ = GameState::Stopped;
    float oldScore_ = 0;  ///< what has been paid for
    float networkSyncTimer_ = 0;
    LastSynced lastSynced_;
    std::map<int, AddedTime> timeAddedBy_;    ///< by actor
    std::optional<PlayerStateData> carried_;  ///< while no car holds it
    RoutineHandle toMultiplayer_, toSinglePlayer_, firstSpawn_;
};

template <class T>
T Ostrel_GameplayManager::GetPlayerProperty(const NetPlayer* member, std::string_view propertyKey, T defaultValue) {
    if (!member) return defaultValue;
    if (const auto value = member->properties.Get<T>(propertyKey)) return *value;
    if (const auto stored = member->properties.find(propertyKey); stored != member->properties.end())
        ReportWrongType(propertyKey, defaultValue, stored->second);
    return defaultValue;
}
