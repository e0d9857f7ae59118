/*
 * Collects the missions at creation and switches their objects off, then switches single ones on
 * and off on request. Activation and delayed deactivation are static and work on the mission they
 * are given, whether it is listed or not. Activating switches the object on but does not itself
 * start the mission's play.
 */
#include "game/Scripts/Managers/Ostrel_MissionObjectiveManager.h"

#include "game/Scripts/Base/AOstrel_Mission.h"
#include "game/Scripts/Missions/Base/IOstrel_MultiplayerMission.h"
#include "game/Scripts/Ostrel.h"

void Ostrel_MissionObjectiveManager::OnCreate() {
    // The list must be filled first, since the next call switches off only what is in it.
    GetAllMissions();
    DeactivateAllMissions();
}

void Ostrel_MissionObjectiveManager::GetAllMissions() { Collect(allMissions); }

// Appends without a test, so a mission added twice is listed twice.
void Ostrel_MissionObjectiveManager::AddNewMission(AOstrel_Mission* newMission) {
    allMissions.emplace_back(newMission);
}

void Ostrel_MissionObjectiveManager::DeactivateAllMissions() {
    for (AOstrel_Mission* mission : allMissions)
        if (mission) mission->Object().SetActive(false);
}

bool Ostrel_MissionObjectiveManager::ActivateMission(AOstrel_Mission* mission, bool isMultiplayer) {
    if (!mission) {
        Ostrel::DebugLogError("Cannot activate null mission!");
        return false;
    }
    SceneObject& object = mission->Object();
    // A mission that is already on is left alone and still counts as a success.
    if (!object.IsActiveSelf()) {
        object.SetActive(true);
        Ostrel::DebugLog("Activated mission GameObject: {}", object.name);
    }
    if (isMultiplayer && mission->As<IOstrel_MultiplayerMission>())
        Ostrel::DebugLog("Mission {} ready for multiplayer initialization", object.name);
    return true;
}

Routine Ostrel_MissionObjectiveManager::DeactivateMissionWithDelay(Ref<AOstrel_Mission> mission, float delay) {
    if (mission && delay > 0) {
        Ostrel::DebugLog("Waiting {}s before deactivating mission {}...", delay, mission->Object().name);
        co_await Seconds(delay);
    }
    // The mission may have been destroyed or switched off during the wait, so both are tested
    // again. A delay of zero or less comes straight here.
    if (!mission || !mission->Object().IsActiveSelf()) co_return;
    mission->Object().SetActive(false);
    Ostrel::DebugLog("Deactivated mission GameObject: {}", mission->Object().name);
}
