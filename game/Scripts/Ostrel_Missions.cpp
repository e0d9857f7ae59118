#include "game/Scripts/Managers/Ostrel_MissionObjectivePositionsManager.h"
#include "game/Scripts/Missions/Ostrel_MissionObjectivePosition.h"
#include "game/Scripts/Ostrel.h"

namespace Ostrel {

Ostrel_MissionObjectivePosition* CreateMissionPosition(const std::string& positionName) {
    auto* registry = Ostrel_MissionObjectivePositionsManager::Instance();
    if (!registry) {
        DebugLogError("CreateMissionPosition: Ostrel_MissionObjectivePositionsManager not found in scene!");
        return nullptr;
    }
    Ostrel_MissionObjectivePosition& created = registry->CreateNewPosition();
    if (!positionName.empty()) created.Object().name = positionName;
    DebugLog("Created new mission position: {}", created.Object().name);
    return &created;
}

Ostrel_MissionObjectivePosition* CreateMissionPosition(Vec3 position, Quat rotation, const std::string& positionName) {
    Ostrel_MissionObjectivePosition* created = CreateMissionPosition(positionName);
    if (created) created->Object().SetPose({position, rotation});
    return created;
}

}  // namespace Ostrel
