/*
 * Starts and ends missions on request from the debug panel, alone or for a whole room. A start is
 * vetted first, then either run on the spot or sent by the master as a call to all; in a room the
 * real work happens in the handler of that call. Both ways make the mission current before the car
 * is moved and the countdown begins. Between machines a mission is named by its index in the
 * registry, so each member's registry must list the same missions in the same order.
 */
#include "game/Scripts/Debug/Ostrel_DebugPanel.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Managers/Ostrel_MissionObjectiveManager.h"
#include "game/Scripts/Missions/Base/IOstrel_MultiplayerMission.h"
#include "game/Scripts/Missions/Ostrel_MissionObjectivePosition.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "online/client/NetView.h"
#include "online/client/Network.h"
#include "vehicle/Scripts/Motra.h"

using Ostrel::DebugLog, Ostrel::DebugLogError, Ostrel::DebugLogWarning;

namespace {

// A failure carries its text, so each caller decides whether to log it. The range is tested before
// the entry is read, because the index may come from another machine: with 3 missions, 0 to 2
// pass, while -1 and 3 fail.
Result<AOstrel_Mission*> RegisteredMission(int index) {
    const Ostrel_MissionObjectiveManager* registry = Ostrel_MissionObjectiveManager::Instance();
    if (!registry) return Fail("Mission manager not found in RPC!");
    if (index < 0 || index >= std::ssize(registry->allMissions)) return Fail("Invalid mission index in RPC: {}", index);
    if (!registry->allMissions[index]) return Fail("Mission is null in RPC!");
    return registry->allMissions[index].Get();
}

void MakeCurrent(AOstrel_Mission& mission) {
    // The mission is current before its object wakes, so code that runs on activation can already
    // find it there. Without a manager the object is still activated.
    if (Ostrel_GameplayManager* game = Ostrel_DebugPanel::GameplayManager()) game->currentMission = &mission;
    mission.Object().SetActive(true);
}

/// False if the player has no car.
bool MovePlayer(const Pose& to) {
    Motra_CarController* car = Ostrel_DebugPanel::CurrentVehicle();
    if (car) Motra::Transport(car, to.position, to.rotation);
    return car;
}

bool MovePlayerToStart(const AOstrel_Mission& mission) {
    // False has two causes, no start place or no car; StartMissionLocally looks at the place again
    // to tell them apart.
    return mission.transportToThisLocation && MovePlayer(mission.transportToThisLocation->Object().WorldPose());
}

// Pairs the lists by position up to the end of the shorter: 3 actors with 2 slots give two
// assignments. Each member records everyone's slot but moves only its own car, and all slots are
// given out before the local one is looked up.
void LineUp(IOstrel_MultiplayerMission& contest, std::span<const int> actors, std::span<const int> slots) {
    for (size_t i = 0; i < std::min(actors.size(), slots.size()); ++i) {
        contest.PreAssignSpawnIndex(actors[i], slots[i]);
        DebugLog("Assigned spawn {} to player {}", slots[i], actors[i]);
    }
    if (!Ostrel_DebugPanel::LocalPlayer()) return;

    const int actor = Net().LocalActor();
    const std::optional<Pose> slot = contest.GetPlayerSpawnPosition(actor);
    if (!slot) return DebugLogWarning("Could not get spawn position for local player (Actor {})", actor);
    if (MovePlayer(*slot)) DebugLog("Teleported local player (Actor {}) to spawn position", actor);
}

}  // namespace

void Ostrel_DebugPanel::ListCalls(NetCalls& calls) {
    calls.Add("RPC_StartMissionWithSpawns", &Self::RPC_StartMissionWithSpawns, From::Master);
}

AOstrel_Mission* Ostrel_DebugPanel::RunningMission() {
    const Ostrel_GameplayManager* game = GameplayManager();
    return game && game->OnMission() ? game->currentMission : nullptr;
}

void Ostrel_DebugPanel::StartMission(int missionIndex) {
    if (Ostrel::IsMultiplayer() && !Net().IsMaster()) {
        Ostrel_UI_Informer::Show("Only Master Client can start missions!", "You are not the master client.");
        return DebugLogWarning("Debug Panel: Only the master client can start missions in multiplayer.");
    }
    if (RunningMission())
        return DebugLogWarning(
            "Debug Panel: A mission is already active. Complete or cancel it before starting another.");
    const auto mission = RegisteredMission(missionIndex);
    if (!mission) return;

    DebugLog("Debug Panel: Starting mission in {} mode", Ostrel::IsMultiplayer() ? "MULTIPLAYER" : "SINGLE-PLAYER");
    Ostrel::IsMultiplayer() ? StartForRoom(missionIndex, **mission) : StartMissionLocally(**mission);
}

void Ostrel_DebugPanel::StartMissionLocally(AOstrel_Mission& mission) {
    MakeCurrent(mission);
    mission.Initialize();
    if (MovePlayerToStart(mission))
        DebugLog("Teleported to mission location");
    else if (!mission.transportToThisLocation)
        DebugLog("Warning: Mission has no spawn location configured");
    if (GameplayManager()) GameplayManager()->StartMission(mission.CountdownSeconds());
    DebugLog("Started mission: {}", mission.Object().name);
}

void Ostrel_DebugPanel::StartForRoom(int missionIndex, const AOstrel_Mission& mission) {
    if (!mission.As<IOstrel_MultiplayerMission>())
        return DebugLogWarning("Mission does not support multiplayer. Switch to single-player before starting.");
    NetView* view = Object().Get<NetView>();
    if (!view) return DebugLogError("Debug Panel NetView not found! Cannot start multiplayer mission.");

    std::vector<int> actorNumbers, spawnIndices;
    for (const NetPlayer& player : Net().Players()) {
        // The size before the actor is added is its slot: actors 2, 5 and 7 get 0, 1 and 2. The
        // master numbers them once and sends the lists, so members need not agree on an order of
        // their own.
        spawnIndices.push_back(actorNumbers.size());
        actorNumbers.push_back(player.actor);
    }
    view->Call("RPC_StartMissionWithSpawns", To::All, missionIndex, actorNumbers, spawnIndices);
    DebugLog("Sent RPC to start multiplayer mission with spawn assignments");
}

void Ostrel_DebugPanel::RPC_StartMissionWithSpawns(int missionIndex, std::vector<int> actorNumbers,
                                                   std::vector<int> spawnIndices) {
    DebugLog("RPC_StartMissionWithSpawns received - Mission: {}, Players: {}", missionIndex, actorNumbers.size());
    // Tested again on each receiver, since the check in StartMission saw only the master's own
    // state.
    if (RunningMission()) return DebugLogWarning("RPC mission start ignored because a mission is already active.");
    const auto found = RegisteredMission(missionIndex);
    if (!found) return DebugLogError(found.Error());

    AOstrel_Mission& mission = **found;
    MakeCurrent(mission);
    DebugLog("Activated mission GameObject: {}", mission.Object().name);
    if (auto* contest = mission.As<IOstrel_MultiplayerMission>()) {
        // Slots come before Initialize, so the mission is set up with them already assigned.
        LineUp(*contest, actorNumbers, spawnIndices);
        mission.Initialize();
        DebugLog("Called Initialize() on mission");
    } else if (MovePlayerToStart(mission)) {
        DebugLog("Teleported to mission default location (non-MP mission)");
    }
    if (Ostrel_GameplayManager* game = GameplayManager()) {
        game->StartMission(mission.CountdownSeconds());
        DebugLog("Started countdown: {} seconds", mission.CountdownSeconds());
    }
    DebugLog("RPC mission start complete for: {}", mission.Object().name);
}

void Ostrel_DebugPanel::EndMission(bool success, const std::string& logLine) {
    if (!RunningMission()) return;
    // No test for the manager is needed: RunningMission returns null without one.
    GameplayManager()->MissionCompleted(success);
    DebugLog(logLine);
}
