#pragma once

#include <set>

#include "game/Scripts/Base/AOstrel_Mission.h"
#include "game/Scripts/Base/IOstrel_CheckEditorError.h"
#include "game/Scripts/Missions/Base/IOstrel_MultiplayerMission.h"
#include "game/Scripts/Missions/Base/IOstrel_RelayedMission.h"
#include "online/client/RoomListener.h"

class NetView;

/// What the contests share, alone and in a room: start slots, the timer, ending once, and following a room's run.
///
/// A player's own part lasts while the mission's object is on. The room's run is separate: every client follows it from
/// `OpenRoomRun` to `CloseRoomRun`, with the object on or off, so that whoever is or becomes master can decide it.
/// Routines need the object; what must go on without it uses timed calls.
class AOstrel_MultiplayerMissionBase : public AOstrel_Mission,
                                       public IOstrel_MultiplayerMission,
                                       public IOstrel_RelayedMission,
                                       public IOstrel_CheckEditorError,
                                       public RoomListener {
    COMPONENT(AOstrel_MultiplayerMissionBase, AOstrel_Mission)
public:
    static constexpr const char* PLAYER_PROP_TIMED_OUT = "timedOut";
    static constexpr float MASTER_RESPONSE_TIMEOUT = 10;  ///< real s before a finish is reported again
    static constexpr int MAX_FINISH_RETRIES = 2;

    int minPlayersForMission = 2, maxPlayersForMission = 4;  ///< in a room; a maximum of 0 is none
    float multiplayerInitializationDelay = 0.15f;            ///< s
    std::vector<Ref<Ostrel_Player>> missionPlayers;
    /// On the master, when it ends a run that no participant is left to complete.
    Event<> onRoomRunEnded;

    NetView* NetViewComp() const;

    void Initialize() override;
    void RestartMission() override;
    virtual void ConfigureForGameMode();

    void PreAssignSpawnIndex(int actorNumber, int spawnIndex) final;
    std::optional<Pose> GetPlayerSpawnPosition(int actorNumber) override;
    /// Alone, any player; in a room, the holder of a slot.
    bool HasParticipant(const Ostrel_Player& player) const override;

    void SetTimerOverride(float newTime);
    void SetInfiniteTimer(bool enabled);
    /// A timer without a limit stays so.
    void AddLocalTime(int secondsToAdd);

    // The room's run

    /// On every client, before a participant's `Initialize`.
    void OpenRoomRun(std::vector<int> actorNumbers);
    void CloseRoomRun();
    bool IsRoomRunOpen() const { return roomRunOpen_; }
    /// The start list of the latest run, with those who have dropped out or left.
    const std::vector<int>& Participants() const { return participants_; }
    bool TakesPart(int actorNumber) const { return std::ranges::count(participants_, actorNumber); }
    bool IsCompeting(int actorNumber) const override;
    /// This client is the master of an open run.
    bool IsArbiter() const;
    /// Those who have left count as timed out.
    bool AllParticipantsTimedOut() const;
    /// Tells the room not to wait for the local player.
    void Withdraw();

    FIELDS(minPlayersForMission, maxPlayersForMission, multiplayerInitializationDelay, missionPlayers,
           playerSpawnAssignments, nextSpawnIndex, missionEnded, missionCompleted, missionStarted, localRemainingTime,
           participants_, roomRunOpen_)

protected:
    /// Overrides of these call them. `OnCreate` waits for the first activation, which a bystander never has.
    void OnCreate() override { ConfigureForGameMode(); }
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    virtual void OnMultiplayerInitialize();
    virtual void OnMissionDisable();
    virtual void OnResetPlayerProperties();

    virtual void OnMissionRestart() = 0;
    /// The countdown is over and `missionStarted` is set. Without a countdown, a room's initialization comes after the
    /// start, and this runs again.
    virtual void OnRunStarted() {}

    // These come while the object is on or the room's run is open

    virtual void OnRoomRunOpened() {}
    virtual void OnPlayerDisconnected(const NetPlayer& /*disconnectedPlayer*/) {}
    /// Of a player who is competing.
    virtual void OnPlayerPropertiesUpdate(const NetPlayer& /*targetPlayer*/, const NetProperties& /*changed*/) {}
    virtual void OnMasterClientSwitched(const NetPlayer& /*newMasterClient*/) {}
    /// This client has become the arbiter. Afterwards it gets every competitor's finish through `SendFinishReport`.
    virtual void OnTakeOver() {}
    /// On the arbiter, which then ends the run.
    virtual void OnAllTimedOut() {}
    /// Brings a finish before the master. On the master it is also called for other actors.
    virtual void SendFinishReport(int /*actorNumber*/, double /*finishTime*/) {}
    /// The master never answered.
    virtual void OnFinishUnanswered() { CompleteMission(false); }

    void ResetLocalTimer();
    /// Counts one frame off while the run is under way here. True in the frame in which the time runs out.
    bool RunLocalTimer();
    void RestartMissionWithoutClearingSpawns();
    void PopulateMissionPlayers();
    /// Acts once in a run, and only while this is the current mission.
    void CompleteMission(bool success);
    /// In a room: publishes the local player's finish and reports it until a result comes. Once in a run.
    void ReportFinish(double finishTime);
    /// In a room, when the local time is up: back to free roam without a result, while the others play on.
    void DropOut();
    bool HasDroppedOut(int actorNumber) const { return droppedOut_.contains(actorNumber); }
    /// For the arbiter. It is not needed when a participant will complete the mission: the marker hears of that.
    void EndRoomRun();

    bool IsCurrent() const;
    /// In a room, and without a slot.
    bool IsBystander() const;
    /// 0 without a view.
    int ViewId() const;
    /// "Race_MP", which heads the class's log lines.
    std::string_view LogName() const;
    /// Who makes and drives the computer's cars. Null outside a room.
    const NetPlayer* GetAIOwner(int excludeActorNumber = 0) const;
    Errors GetBaseErrors() const;

    std::map<int, int> playerSpawnAssignments;  ///< slots by actor
    int nextSpawnIndex = 0;
    bool missionEnded = false;      ///< `CompleteMission` has acted
    bool missionCompleted = false;  ///< the result is known here
    bool missionStarted = false;
    float localRemainingTime = -1;  ///< s; -1 for no limit

private:
    Routine InitializeUnlessStarted();
    Routine InitializeInRoom();
    void AssignDefaultSlots();
    void BeginRun();
    void ClearRun();
    void ClearSlots();
    void SetLocalTime(float seconds);
    void CheckMissionPlayersValid();
    Pose FreeSlotPose(int actorNumber, int slot) const;

    bool IsFollowingRoom() const { return roomRunOpen_ || IsRunning(); }
    void Arbitrate();
    void RecoverFinishes();
    Routine AwaitResult();

    void OnRoomJoined() final;
    void OnRoomLeft() final;
    void OnDisconnected(DisconnectCause) final { OnRoomLeft(); }
    void OnPlayerLeft(const NetPlayer& player) final;
    void OnMasterChanged(const NetPlayer& master) final;
    void OnPlayerPropertiesChanged(const NetPlayer& player, const NetProperties& changed) final;

    mutable Ref<NetView> netView_;
    RoutineHandle initialization_, awaitingResult_;
    bool multiplayerInitializedThisEnable_ = false;
    std::optional<double> localFinishTime_;

    std::vector<int> participants_;
    std::set<int> droppedOut_;  ///< noted as it is published: the player's next mission resets the property
    bool roomRunOpen_ = false;
};
