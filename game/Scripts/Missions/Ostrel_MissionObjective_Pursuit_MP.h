#pragma once

#include "game/Scripts/Missions/Base/AOstrel_RivalMission.h"

class Ostrel_MissionObjective_Pursuit_Vehicle_MP;

/// Ram a suspect that drives round `waypointPath` until it is wrecked. Among several players, the last to hit it wins.
/// Nobody arbitrates: each client ends its own run when it hears of the wreck.
///
/// `percentage` is the damage dealt.
class Ostrel_MissionObjective_Pursuit_MP : public AOstrel_RivalMission {
    COMPONENT(Ostrel_MissionObjective_Pursuit_MP, AOstrel_RivalMission)
public:
    using Suspect = Ostrel_MissionObjective_Pursuit_Vehicle_MP;

    static constexpr float KILLER_INFO_TIMEOUT = 5;  ///< real s before the room's properties are asked instead

    Shared<Template> aiPursuitPrefab;
    Ref<SceneObject> aiSpawnPosition;
    Ref<AOstrel_Vehicle> spawnedPursuitVehicle;

    AOstrel_Vehicle* pursuitVehicle() const;
    /// 0 if no player of the room has hit it.
    void OnAIWrecked(int killerActorNumber);
    void Completed(bool success);
    Errors CheckErrors() override;

    FIELDS(aiPursuitPrefab, aiSpawnPosition, spawnedPursuitVehicle, aiKillerActorNumber_, aiKillerNickName_)

private:
    /// What was last seen of the suspect.
    struct Sighting {
        Pose pose;
        Vec3 velocity;
        float health;
    };

    void OnFrame() override;
    void OnMultiplayerInitialize() override;
    void OnResetPlayerProperties() override;
    void OnMissionRestart() override;
    void OnMasterClientSwitched(const NetPlayer& newMasterClient) override;

    void SpawnRivals() override;
    bool FindRivals() override;
    void WarnOfMissingRivals() const override;
    void RemoveRivals() override;
    std::vector<AOstrel_Vehicle*> Rivals() const override;
    Pose SpawnPose() const;
    void Adopt(AOstrel_Vehicle& vehicle);
    void Resume(Suspect& suspect) const;

    void Follow(const AOstrel_Vehicle& suspect);
    void PublishHit(const AOstrel_Vehicle& suspect) const;
    Routine AwaitKiller();
    void RecoverKiller();
    /// Gives whether it is the local player's win.
    bool ShowRoomResult(bool wrecked) const;

    std::optional<Sighting> lastSighting_;
    bool inSight_ = false;
    int aiKillerActorNumber_ = 0;
    std::string aiKillerNickName_;
    RoutineHandle awaitingKiller_;
};
