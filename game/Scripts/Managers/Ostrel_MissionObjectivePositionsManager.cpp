/*
 * Collects the scene's mission positions and makes new ones as children of its own object, listing
 * each as it is made.
 */
#include "game/Scripts/Managers/Ostrel_MissionObjectivePositionsManager.h"

#include "game/Scripts/Missions/Ostrel_MissionObjectivePosition.h"

void Ostrel_MissionObjectivePositionsManager::GetAllPositions() { Collect(allPositions); }

Ostrel_MissionObjectivePosition& Ostrel_MissionObjectivePositionsManager::CreateNewPosition() {
    auto& position = Object().AddChild("Ostrel_MissionPosition_").Add<Ostrel_MissionObjectivePosition>();
    AddNewPosition(&position);
    return position;
}

// Does not look for duplicates, so CreateNewPosition's result must not be added again.
void Ostrel_MissionObjectivePositionsManager::AddNewPosition(Ostrel_MissionObjectivePosition* newPosition) {
    allPositions.emplace_back(newPosition);
}
