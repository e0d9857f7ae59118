#pragma once

#include "engine/scene/Template.h"
#include "game/Scripts/Missions/Base/AOstrel_MultiplayerMissionBase.h"

class AOstrel_Vehicle;
class Motra_AIWaypointsContainer;

/// A contest against cars that the computer drives. One client makes and drives them; in a room, the others look for
/// their copies. They wait for the start, and go when the mission does.
class AOstrel_RivalMission : public AOstrel_MultiplayerMissionBase {
    COMPONENT(AOstrel_RivalMission, AOstrel_MultiplayerMissionBase)
public:
    Ref<Motra_AIWaypointsContainer> waypointPath;

    AOstrel_RivalMission();
    void Restart() { RestartMission(); }

    /// Whether that member of the room may have the computer's cars of a contest now: it takes part in a run that this
    /// client follows or, for a client that entered during the run, it says that it is on a mission.
    static bool MayMakeRivals(int actorNumber);

    FIELDS(waypointPath)

protected:
    static constexpr int kSearchSeconds = 5;

    void OnMultiplayerInitialize() override;
    void OnMissionDisable() override;
    void OnMissionRestart() override;
    void OnRunStarted() override;

    /// On the client that drives them.
    virtual void SpawnRivals() = 0;
    /// On the others. True once all are there.
    virtual bool FindRivals() = 0;
    virtual void WarnOfMissingRivals() const = 0;
    virtual void RemoveRivals() = 0;
    virtual std::vector<AOstrel_Vehicle*> Rivals() const = 0;
    virtual bool UsesRivals() const { return true; }

    /// Spawns them, or begins the search.
    void GatherRivals();
    /// Null if the template is no car of the game.
    AOstrel_Vehicle* SpawnRival(const Template& prefab, const Pose& pose) const;
    /// Gives it the path, and holds it until the start.
    void LineUp(AOstrel_Vehicle& rival) const;
    /// Another client's car is left to its owner.
    static void RemoveRival(AOstrel_Vehicle* rival);
    /// For a car without a place of its own.
    Pose BehindStart(float metres) const;
    /// Once in a run. True if a result is due to the local player, which it is not to a bystander.
    bool Conclude();

private:
    Routine Gather();
    Routine ReleaseRivals();
    bool DrivesRivals() const;
    void TransferAIOwnership() const;

    RoutineHandle gathering_;
    bool released_ = false, switchingOff_ = false;
};
