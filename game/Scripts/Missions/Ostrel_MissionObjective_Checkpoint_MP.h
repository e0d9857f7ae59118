#pragma once

#include "game/Scripts/Missions/Base/AOstrel_MultiplayerMissionBase.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_CheckpointItem_MP.h"

/// Pass every gate, in any order, before the time runs out. In a room the first finish that the master announces wins.
class Ostrel_MissionObjective_Checkpoint_MP : public AOstrel_MultiplayerMissionBase {
    COMPONENT(Ostrel_MissionObjective_Checkpoint_MP, AOstrel_MultiplayerMissionBase)
public:
    using Gate = Ostrel_MissionObjective_CheckpointItem_MP;

    std::vector<Ref<Gate>> checkpoints;  ///< a gate's index names it to the room
    int remainingCheckpoints = 0, totalCheckpoints = 0, myCheckpoints = 0;
    int winnerActorNumber = 0;  ///< 0 until one is announced

    Ostrel_MissionObjective_Checkpoint_MP();

    void GetAllCheckpoints();
    void AddCheckpoint(Gate& gate);
    void RegisterLocalPlayerCheckpoint(int checkpointIndex);
    void OnCheckpointWinnerAnnounced(int winnerActor);
    void Completed(bool success);
    Errors CheckErrors() override;

    bool TakeCheckpointPass(int actorNumber, int checkpointIndex) override;
    bool TakeWinner(int winnerActor) override;

    FIELDS(checkpoints, remainingCheckpoints, totalCheckpoints, myCheckpoints, winnerActorNumber)

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnMissionRestart() override;
    void OnResetPlayerProperties() override;
    void OnTakeOver() override;
    void OnAllTimedOut() override;
    void SendFinishReport(int actorNumber, double finishTime) override;
    void OnFinishUnanswered() override { Completed(false); }

    void ShowRoomResult(bool success) const;

    std::vector<Pose> defaultPoses_;
};
