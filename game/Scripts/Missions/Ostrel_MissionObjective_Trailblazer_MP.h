#pragma once

#include "game/Scripts/Missions/Base/AOstrel_MultiplayerMissionBase.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_TrailblazerItem_MP.h"
#include "game/Scripts/Missions/Ostrel_TrailblazerResult.h"

/// Knock the cones over before the time runs out: alone all of them, in a room more than anybody else. There a cone
/// falls for everybody, and a player whose time has run out can still win by the hits made until then.
class Ostrel_MissionObjective_Trailblazer_MP : public AOstrel_MultiplayerMissionBase {
    COMPONENT(Ostrel_MissionObjective_Trailblazer_MP, AOstrel_MultiplayerMissionBase)
public:
    using Cone = Ostrel_MissionObjective_TrailblazerItem_MP;

    static constexpr float PROPERTY_SYNC_DELAY = 0.3f;  ///< s for the last hits to reach the master

    std::vector<Ref<Cone>> obstacles;  ///< a cone's index names it to the room
    int remainingObstacles = 0, totalObstacles = 0, myHits = 0;

    void AddTrailblazerObstacle(Cone& obstacle);
    void RegisterLocalPlayerHit(int obstacleIndex);
    /// In the room's latest run; 0 for no player.
    int GetHitsForPlayer(const NetPlayer* player) const;
    void OnTrailblazerCompleteAnnounced(const Ostrel_TrailblazerResult& result);
    /// Ends the local player's run without the master's word.
    void Completed(bool success);
    Errors CheckErrors() override;

    void TakeObstacleHit(int obstacleIndex, std::optional<Vec3> hitterPosition) override;
    bool TakeTrailblazerResult(const Ostrel_TrailblazerResult& result) override;

    FIELDS(obstacles, remainingObstacles, totalObstacles, myHits, hits_)

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnMissionRestart() override;
    void OnResetPlayerProperties() override;
    void OnRoomRunOpened() override;
    void OnPlayerPropertiesUpdate(const NetPlayer& targetPlayer, const NetProperties& changed) override;
    void OnTakeOver() override;
    void OnAllTimedOut() override { MasterFinalizeTrailblazer(!AreAllDown()); }

    void GatherObstacles();
    void NoteConeDown(int obstacleIndex);
    bool AreAllDown() const { return !obstacles.empty() && conesDown_.size() == obstacles.size(); }
    void FinalizeIfAllDown();
    void MasterFinalizeTrailblazer(bool timedOut);

    std::vector<Pose> defaultPoses_;

    // Of the room's run, so they outlast the local player's part
    std::set<int> conesDown_;
    std::map<int, int> hits_;  ///< by actor
    bool resultReceived_ = false;
    RoutineHandle finalization_;
};
