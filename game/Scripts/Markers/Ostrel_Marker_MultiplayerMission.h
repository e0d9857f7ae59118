#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/physics/Contacts.h"
#include "game/Scripts/Base/AOstrel_NetComponent.h"
#include "game/Scripts/Markers/Ostrel_MarkerVisualEffects.h"
#include "online/client/NetCalls.h"
#include "online/client/NetStream.h"

class AOstrel_Mission;
class AOstrel_MultiplayerMissionBase;
class Ostrel_UI_MultiplayerMarkerUI;
class Template;

/// Where a mission is started: a trigger with a board above it. Alone, the player starts at once. In a room the master
/// starts the mission for all who stand in the marker, and streams the marker's state. After a run it cools down.
class Ostrel_Marker_MultiplayerMission : public AOstrel_NetComponent,
                                         public TriggerListener,
                                         public NetCallable,
                                         public NetObserved {
    COMPONENT(Ostrel_Marker_MultiplayerMission, AOstrel_NetComponent)
public:
    /// A mission played alone leaves the marker `Ready`.
    enum class MarkerLogicalState : uint8_t { Ready, Starting, Running, Cooldown };

    Shared<Template> uiPrefab;  ///< the board
    Ref<AOstrel_Mission> mission;
    std::string missionName = "Multiplayer Challenge";
    std::string missionDescription = "Complete the mission before time runs out!";
    float markerCooldown = 15;     ///< s
    Shared<SoundClip> deniedClip;  ///< for a start that is refused

    void OnConfirmStartMission();
    bool IsPlayerInZone() const { return playerInZone_; }
    /// "Free Roam" for "Ostrel_MissionObjective_FreeRoam_MP".
    static std::string FormatMissionType(std::string_view typeName);

    void ListCalls(NetCalls& calls) override;
    void OnSerializeNetView(NetStream& stream, const NetMessageInfo& info) override;

    FIELDS(uiPrefab, mission, missionName, missionDescription, markerCooldown, deniedClip, playerInZone_, logicalState_,
           remainingCooldown_)

private:
    using State = MarkerLogicalState;
    using Look = Ostrel_MarkerVisualEffects::MarkerState;

    /// Who stands in the marker, against the mission's limits.
    struct Crowd {
        std::vector<int> actors;  ///< ascending
        int minimum = 1, maximum = 0;

        int Count() const { return actors.size(); }
        bool TooMany() const { return maximum > 0 && Count() > maximum; }
        bool TooFew() const { return !TooMany() && Count() < minimum; }
        /// "Need 2 more players".
        std::string Shortage() const;
        /// What a player who waits in the marker is told; empty when the mission can start.
        std::string Complaint() const;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    bool IsOnCooldown() const { return logicalState_ == State::Cooldown; }
    bool IsMissionInProgress() const { return logicalState_ == State::Starting || logicalState_ == State::Running; }
    /// Null for a mission that is no contest.
    AOstrel_MultiplayerMissionBase* Contest() const;
    Crowd CountCrowd() const;
    int ViewId() const;
    static bool IsLocalPlayerOnMission();
    void ReportSetUpFaults() const;

    // The zone

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Routine EnterNextFrame();
    void EnterMarkerZone();
    void ExitMarkerZone();
    void OnMarkerPlayerCountChanged(int markerViewID, int playerCount);
    /// So that a car that already stands in the marker enters it anew.
    void RearmTrigger();

    // Starting

    void RequestRoomStart();
    void Refuse(std::string title, std::string description = "");
    void ExecuteMissionStart(const std::vector<int>& actorNumbers);
    /// False if it could not.
    bool StartMissionForLocalPlayer(const std::vector<int>& actorNumbers, const std::vector<int>& spawnIndices);
    std::optional<Pose> ChooseSpawn() const;
    void RPC_RequestMissionStart(const NetMessageInfo& info);
    void RPC_StartMultiplayerMission(std::vector<int> actorNumbers, std::vector<int> spawnIndices);
    void RPC_MissionStartDenied(std::string reason);

    // Ending, and the room's state

    bool IsParticipant(int actorNumber) const;
    void OnMissionCompleted();
    void AnnounceCompletion();
    void RPC_RequestMissionCompletion(const NetMessageInfo& info);
    void RPC_HandleMissionCompleted();
    void StartCooldown();
    Routine CoolDown(float seconds);
    void SetState(State state);
    /// A new master ends what only the old one would have ended.
    void TakeOverState();
    void ApplyNetworkState(State state, float remainingCooldown);
    void OnRoomJoined() override;
    void OnRoomLeft() override;
    void OnDisconnected(DisconnectCause) override { OnRoomLeft(); }
    void OnMasterChanged(const NetPlayer& master) override;

    // The board and the prompts

    void InitializeUI();
    void FaceCamera() const;
    void CountCooldown();
    void UpdateMarkerUI();
    /// The player status, the status light and the tint of the meshes.
    void ShowState();
    /// Empty outside a room.
    std::string PlayerStatus() const;
    Look CurrentLook() const;
    Color GetStatusColor(Look look) const;
    std::string StartPrompt() const;
    void UpdateReadyStatus();
    Routine ShowWaitingReminder();

    bool playerInZone_ = false;
    State logicalState_ = State::Ready;
    float remainingCooldown_ = 0;  ///< s
    bool shownOnMission_ = false;
    bool awaitsFirstSample_ = false;
    RoutineHandle entering_, cooldown_, reminder_;
    Ref<SceneObject> instantiatedUI_;
    Ref<Ostrel_UI_MultiplayerMarkerUI> board_;
    Ref<Ostrel_MarkerVisualEffects> visualEffects_;
};
