#pragma once

#include "game/Scripts/Base/AOstrel_Registry.h"

class AOstrel_Mission;

/// Lists the scene's missions, which stay switched off until one is started.
class Ostrel_MissionObjectiveManager : public AOstrel_Registry {
    COMPONENT(Ostrel_MissionObjectiveManager, AOstrel_Registry)
public:
    static Ostrel_MissionObjectiveManager* Instance() { return FirstInScene<Ostrel_MissionObjectiveManager>(); }

    std::vector<Ref<AOstrel_Mission>> allMissions;  ///< a mission's index names it to the room's other clients

    void GetAllMissions();
    void AddNewMission(AOstrel_Mission* newMission);
    void DeactivateAllMissions();
    /// False for no mission.
    static bool ActivateMission(AOstrel_Mission* mission, bool isMultiplayer);
    /// For the caller to start; `delay` is in game seconds.
    static Routine DeactivateMissionWithDelay(Ref<AOstrel_Mission> mission, float delay);

    Errors CheckErrors() override { return ReportMissing(allMissions, "mission"); }

    FIELDS(allMissions)

private:
    void OnCreate() override;
};
