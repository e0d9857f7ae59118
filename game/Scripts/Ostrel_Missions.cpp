/*
 * Builds missions and mission positions at run time and enters them with their managers. A mission
 * is a new child of the objective manager's object that receives the component for its type; a
 * position is made by the positions manager itself. Both need their manager in the scene, and
 * without it they log an error and return null.
 */
#include "game/Scripts/Managers/Ostrel_MissionObjectiveManager.h"
#include "game/Scripts/Managers/Ostrel_MissionObjectivePositionsManager.h"
#include "game/Scripts/Missions/Ostrel_MissionObjectivePosition.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Checkpoint_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Pursuit_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Race_MP.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Trailblazer_MP.h"
#include "game/Scripts/Ostrel.h"

namespace Ostrel {

namespace {

// Adds one component and returns it as the common mission type. A value outside the four cases,
// such as one cast from a number, adds nothing and gives null.
AOstrel_Mission* AddMissionOfType(SceneObject& object, MissionType type) {
    switch (type) {
        case MissionType::Checkpoint: return &object.Add<Ostrel_MissionObjective_Checkpoint_MP>();
        case MissionType::Pursuit: return &object.Add<Ostrel_MissionObjective_Pursuit_MP>();
        case MissionType::Race: return &object.Add<Ostrel_MissionObjective_Race_MP>();
        case MissionType::Trailblazer: return &object.Add<Ostrel_MissionObjective_Trailblazer_MP>();
    }
    return nullptr;
}

}  // namespace

SceneObject* CreateMission(const std::string& missionName, MissionType missionType) {
    auto* registry = Ostrel_MissionObjectiveManager::Instance();
    if (!registry) {
        DebugLogError("CreateMission: Ostrel_MissionObjectiveManager not found in scene!");
        return nullptr;
    }
    SceneObject& object = registry->Object().AddChild(missionName.empty() ? "New_Mission" : missionName);
    object.SetActive(false);  // or it would begin before it is set up
    AOstrel_Mission* mission = AddMissionOfType(object, missionType);
    if (!mission) {
        DebugLogError("CreateMission: Unknown mission type {}", static_cast<int>(missionType));
        // The child already hangs under the manager, so it is removed again here, or a failed call
        // would leave an empty object behind.
        DestroyNow(&object);
        return nullptr;
    }
    // Registered once the component is in place, so the manager is never given a null mission.
    registry->AddNewMission(mission);
    DebugLog("Created new {} mission: {}", EnumNames::Of<MissionType>().Name(static_cast<int>(missionType)),
             object.name);
    // This function does not switch the object on again after setting it inactive.
    return &object;
}

Ostrel_MissionObjectivePosition* CreateMissionPosition(const std::string& positionName) {
    auto* registry = Ostrel_MissionObjectivePositionsManager::Instance();
    if (!registry) {
        DebugLogError("CreateMissionPosition: Ostrel_MissionObjectivePositionsManager not found in scene!");
        return nullptr;
    }
    Ostrel_MissionObjectivePosition& created = registry->CreateNewPosition();
    // An empty name keeps the one that the manager gave the new position.
    if (!positionName.empty()) created.Object().name = positionName;
    DebugLog("Created new mission position: {}", created.Object().name);
    return &created;
}

Ostrel_MissionObjectivePosition* CreateMissionPosition(Vec3 position, Quat rotation, const std::string& positionName) {
    Ostrel_MissionObjectivePosition* created = CreateMissionPosition(positionName);
    // The pose is set after the manager has created the position. Null from the first step is
    // passed on to the caller.
    if (created) created->Object().SetPose({position, rotation});
    return created;
}

}  // namespace Ostrel
