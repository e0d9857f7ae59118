#pragma once

#include "game/Scripts/Missions/Base/AOstrel_RivalMission.h"
#include "online/client/NetCalls.h"

class Ostrel_MissionObjective_Race_Finisher_MP;
class Ostrel_MissionObjective_Race_Vehicle_MP;
class Ostrel_RacePositioner;

/// A race along `waypointPath` to a finish line. Alone it is decided on the spot. In a room each player reports its
/// finish, and the master names the earliest of those that reach it within a short time of the first.
///
/// `percentage` is the local player's place, of `percentageOver` cars.
class Ostrel_MissionObjective_Race_MP : public AOstrel_RivalMission, public NetCallable {
    COMPONENT(Ostrel_MissionObjective_Race_MP, AOstrel_RivalMission)
public:
    using Racer = Ostrel_MissionObjective_Race_Vehicle_MP;

    static constexpr float POSITION_SYNC_INTERVAL = 0.5f;  ///< real s between two publications of the distance
    static constexpr float WINNER_GRACE_PERIOD = 0.5f;     ///< s that the master waits for an earlier finish

    bool useAIRacersInMultiplayer = false;
    std::vector<Shared<Template>> aiRacerPrefabs;
    std::vector<Ref<SceneObject>> aiSpawnPositions;         ///< by template
    std::vector<Ref<Motra_AIWaypointsContainer>> aiRoutes;  ///< by template; without one, it drives `waypointPath`
    Ref<Ostrel_MissionObjective_Race_Finisher_MP> finisher;

    std::vector<Ref<Ostrel_RacePositioner>> positioners;  ///< the leader first
    int remainingRacers = 0, totalRacers = 0;             ///< of the computer

    const std::vector<Ref<AOstrel_Vehicle>>& racers() const { return spawnedRacers_; }
    bool ShouldUseAIRacers() const;

    /// Alone, both arguments are 0.
    void PlayerFinished(int actorNumber, double finishTime);
    void AIRacerFinished(Racer& aiRacer);
    void RegisterPlayerFinishFromRPC(int actorNumber, double finishTime);
    void OnRaceCompletedFromRPC(int winnerActorNumber);
    void Completed(bool success);
    /// The rule outside a room.
    bool CheckIfPlayerWon(int actorNumber, double finishTime) const;
    /// No racer has finished or covered more of the path; being level is enough.
    bool LocalPlayerLeads() const;

    /// Null, with a warning, if the path cannot be followed.
    Ostrel_RacePositioner* EnsurePositioner(SceneObject* target) const;
    void SetupPositioners();
    void RemoveAllPositioners();
    /// And the racers. It runs each frame, so that cars are taken up where they start and whenever they appear.
    void EnsureAllPlayersHavePositioners();
    /// Sorts the positioners, and aims at the player's next waypoint. Gives its place from 1, or 0 if it has none.
    int UpdateRacePositions(const Ostrel_Player* player);
    /// Whether `a` is ahead of `b`.
    static bool SortOrder(const Ostrel_RacePositioner* a, const Ostrel_RacePositioner* b);

    Errors CheckErrors() override;
    void ListCalls(NetCalls& calls) override;
    bool TakeFinish(int actorNumber, double finishTime) override;
    bool TakeWinner(int winnerActor) override;

    FIELDS(useAIRacersInMultiplayer, aiRacerPrefabs, aiSpawnPositions, aiRoutes, finisher, positioners, remainingRacers,
           totalRacers, spawnedRacers_, localPlayerFinished_, winnerDetermined_)

private:
    struct Finish {
        int actor;
        double time;
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnMultiplayerInitialize() override;
    void OnResetPlayerProperties() override;
    void OnMissionRestart() override;

    bool UsesRivals() const override { return ShouldUseAIRacers() && !aiRacerPrefabs.empty(); }
    void SpawnRivals() override;
    bool FindRivals() override;
    void WarnOfMissingRivals() const override;
    void RemoveRivals() override;
    std::vector<AOstrel_Vehicle*> Rivals() const override;
    void ListRacers();
    Pose GridPlace(size_t index) const;
    void Enter(AOstrel_Vehicle& racer, Motra_AIWaypointsContainer* route);
    void CountRacers();
    bool HasRacerFinished() const;
    bool HaveAllRacersFinished() const { return remainingRacers == 0 && HasRacerFinished(); }

    bool NeedsPositioner(const Component* car) const;
    /// Whether it could be given one.
    bool Track(const Component& car);
    Ostrel_RacePositioner* PositionerOf(const Component* car) const;
    void PublishDistance(const Ostrel_Player* player);

    void OnRoomRunOpened() override;
    void OnTakeOver() override;
    void SendFinishReport(int actorNumber, double finishTime) override;
    void OnFinishUnanswered() override { Completed(false); }
    void ResetArbitration();
    void WatchRacersFromAside();
    void JudgeRacers();
    void DetermineWinner();
    void Announce(int winnerActor);
    void RPC_AIRacerFinished(int viewID);

    std::vector<Ref<AOstrel_Vehicle>> spawnedRacers_;
    std::map<int, double> playerFinishTimes_;  ///< outside a room
    bool localPlayerFinished_ = false;
    bool pathIsUsable_ = true;  ///< once it has failed, it is not tried again in the run
    bool positionersInitialized_ = false;
    double lastPositionSyncTime_ = 0;

    // The master's, for the room's run
    std::vector<Finish> allPlayerFinishTimes_;  ///< as they came
    bool winnerDetermined_ = false;
    RoutineHandle gracePeriod_, watch_;
};
