#pragma once

#include "game/Scripts/Base/AOstrel_Registry.h"

class Ostrel_MissionObjectivePosition;

/// Lists the places where the scene's missions start, and their slots.
class Ostrel_MissionObjectivePositionsManager : public AOstrel_Registry {
    COMPONENT(Ostrel_MissionObjectivePositionsManager, AOstrel_Registry)
public:
    static Self* Instance() { return FirstInScene<Self>(); }

    std::vector<Ref<Ostrel_MissionObjectivePosition>> allPositions;

    void GetAllPositions();
    /// At the registry's own pose, without slots.
    Ostrel_MissionObjectivePosition& CreateNewPosition();
    void AddNewPosition(Ostrel_MissionObjectivePosition* newPosition);

    Errors CheckErrors() override { return ReportMissing(allPositions, "Ostrel_MissionObjectivePosition"); }

    FIELDS(allPositions)

private:
    void OnCreate() override { GetAllPositions(); }
};
