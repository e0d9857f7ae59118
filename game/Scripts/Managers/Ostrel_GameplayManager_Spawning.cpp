/*
 * Creates, replaces and removes the local player's car, alone or in a room. Both ways first turn
 * the selected index into a usable prefab, then spawn the car, register it, fit its lights and
 * customizer, and announce it as the last step. In a room the spawn is delayed and staggered by
 * actor number, so that each client can see the cars and reservations of the others before it
 * picks a place. A respawn clears the reservation and the old car before it goes through the same
 * network spawn.
 */
#include "engine/scene/Template.h"
#include "game/Data/Ostrel_PlayerVehicles.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager_Send.h"
#include "game/Scripts/Managers/Ostrel_MissingModule.h"
#include "game/Scripts/Managers/Ostrel_NetworkManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Ostrel_Events.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "game/Scripts/Tutorial/Ostrel_TutorialManager.h"
#include "vehicle/Scripts/Motra.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Customizer.h"
#include "vehicle/Scripts/Vehicle/Motra_Lights.h"

namespace {

constexpr float kSpawnDelay = 1, kSpawnStagger = 0.3f;  // s
constexpr int kTurnsWithoutSpawnPoints = 4;

bool CanSpawnInRoom() {
    if (!Net().InRoom())
        Ostrel::DebugLogError("Ostrel Gameplay Manager: Cannot spawn network player - not connected or not in a room!");
    return Net().InRoom();
}

// Passes the replacement on to Ostrel::SetVehicle, so the selection does not stay on the index
// that failed.
int Corrected(int index) {
    Ostrel::SetVehicle(index);
    return index;
}

int NoValidIndex(const char* reason) {
    Ostrel::DebugLogError("Ostrel Gameplay Manager: {}", reason);
    return 0;
}

}  // namespace

int Ostrel_GameplayManager::ValidateVehicleIndex(int index) {
    const Ostrel_PlayerVehicles* list = Ostrel_PlayerVehicles::Instance();
    if (!list) return NoValidIndex("Ostrel_PlayerVehicles.Instance is null! Cannot validate vehicle index.");
    const auto& cars = list->playerVehicles;
    if (cars.empty()) return NoValidIndex("playerVehicles array is null or empty! Cannot spawn vehicle.");

    // The signed size keeps the comparison with an int index sound. In a list of 5 cars the valid
    // indices are 0 to 4, so 5 and -1 both end up as 0.
    if (index < 0 || index >= std::ssize(cars)) {
        Ostrel::DebugLogWarning(
            "Ostrel Gameplay Manager: Vehicle index {} is out of range (0-{}). This may indicate corrupted save data "
            "or a vehicle list change. Resetting to index 0.",
            index, cars.size() - 1);
        return Corrected(0);
    }
    if (cars[index].vehicle) return index;

    Ostrel::DebugLogWarning("Ostrel Gameplay Manager: Vehicle at index {} is null. Finding first valid vehicle...",
                            index);
    const auto first = std::ranges::find_if(cars, [](const auto& car) { return car.vehicle != nullptr; });
    if (first == cars.end()) return NoValidIndex("No valid vehicles found in playerVehicles array!");
    // The distance from the start is the index: if slots 0 and 1 are empty and slot 2 has a
    // vehicle, the result is 2.
    return Corrected(first - cars.begin());
}

const Template* Ostrel_GameplayManager::GetValidatedVehiclePrefab() {
    lastSelectedVehicleIndex = ValidateVehicleIndex(lastSelectedVehicleIndex);
    const Ostrel_PlayerVehicles* list = Ostrel_PlayerVehicles::Instance();
    // Needed although the index was just validated, because a missing or empty list also gives
    // index 0.
    if (!list || list->playerVehicles.empty()) return nullptr;
    const Template* prefab = list->playerVehicles[lastSelectedVehicleIndex].vehicle.get();
    // A prefab without both components is treated like no prefab, since the spawn code uses the
    // player and its car controller without further tests.
    return prefab && prefab->Root().Get<Ostrel_Player>() && prefab->Root().Get<Motra_CarController>() ? prefab
                                                                                                      : nullptr;
}

void Ostrel_GameplayManager::SpawnPlayer() {
    if (player) {
        Ostrel::DebugLogError("Scene already includes player vehicle named {}, Destroying it!", player->Object().name);
        RemovePlayer();
    }
    if (!spawnPoint) {
        Ostrel::DebugLogError(
            "Spawn point couldn't found, creating it at vector3 zero. Be sure to create a spawn point and assign it in "
            "the Ostrel_GameplayManager!");
        // Kept in the member, so later spawns use the same point and do not create another.
        spawnPoint = &Ostrel_SpawnPoint::CreateDefault();
    }
    const Template* prefab = GetValidatedVehiclePrefab();
    if (!prefab)
        return Ostrel::DebugLogError("Ostrel Gameplay Manager: Cannot spawn player - no valid vehicle prefab!");

    const Pose pose = spawnPoint->Object().WorldPose();
    const Ostrel_Settings* settings = Ostrel_Settings::Instance();
    // Without settings the engine starts running.
    const bool engineOn = !settings || settings->startEngineAtStart;
    player =
        Motra::SpawnMotra(*prefab, pose.position, pose.rotation, true, true, engineOn)->Object().Get<Ostrel_Player>();
    player->isLocalPlayer = true;
    hasNetworkVehicle = false;
    // Replaces the whole list, because outside a room the player's car is the only one to track.
    allPlayers = {player};
    DressPlayer(true);
    AnnouncePlayer();
}

void Ostrel_GameplayManager::StartInRoom() {
    // The spawn routine waits on its own, so the mission countdown below starts without waiting
    // for the car.
    firstSpawn_ = Start(SpawnNetworkPlayerWithDelay());
    StartMission(countdownToStart);
}

Routine Ostrel_GameplayManager::SpawnNetworkPlayerWithDelay(std::optional<Pose> customPose) {
    if (!CanSpawnInRoom()) co_return;
    // The number of turns must not be 0, as it is the divisor below, so without spawn points a
    // fixed number is used.
    const int turns = multiplayerSpawnPoints.empty() ? kTurnsWithoutSpawnPoints : std::ssize(multiplayerSpawnPoints);
    // Actor numbers count from 1 here. With 3 spawn points, actor 5 gets turn (5 - 1) % 3 = 1 and
    // waits 1.3 s in all, while actor 1 waits 1 s.
    const float stagger = kSpawnStagger * ((Net().LocalActor() - 1) % turns);
    Ostrel::DebugLog("Ostrel Gameplay Manager: Spawning with {}s delay (base: {}s, stagger: {}s)",
                     kSpawnDelay + stagger, kSpawnDelay, stagger);
    co_await Seconds(kSpawnDelay + stagger);
    // First, or everybody whose messages are held would see no other car and take the same spawn point.
    if (Ostrel_NetworkManager* network = Ostrel_NetworkManager::Instance()) network->ResumeMessageQueue();
    // Gives the messages released above time to arrive, so that other cars and reservations are
    // known when the place is chosen.
    co_await NextFrame();
    co_await EndOfFrame();
    SpawnNetworkPlayer(customPose);
}

void Ostrel_GameplayManager::SpawnNetworkPlayer(std::optional<Pose> customPose) {
    // Asked again, since the room can be lost during the delay, and RespawnPlayerAfterDelay comes
    // here without asking.
    if (!CanSpawnInRoom()) return;
    const Template* prefab = GetValidatedVehiclePrefab();
    if (!prefab)
        return Ostrel::DebugLogError("Ostrel Gameplay Manager: Cannot spawn network player - no valid vehicle prefab!");
    // The network creates the car by name, so the prefab has to be found under "Player Vehicles/"
    // by its own name.
    SceneObject* car = Net().Instantiate("Player Vehicles/" + prefab->Name(), ChooseNetworkSpawn(customPose));
    if (!car) return;

    player = car->Get<Ostrel_Player>();
    hasNetworkVehicle = true;
    SetupNetworkPlayer(*player, true);
    // Registered here at once, so the car can be looked up without waiting for the RPC. The
    // buffered call below tells the others, including those who enter later.
    RegisterPlayer(*player, Net().LocalActor());
    Send("RPC_RegisterPlayer", To::AllBuffered, player->NetViewComp()->ViewId(), Net().LocalActor());

    player->SetControlWithLock(true);
    Motra::RegisterPlayerVehicle(*player->CarController(), true, true);
    DressPlayer(false);
    ForceNetworkSync();
    // Comes last, so that listeners receive a car that is registered, fitted and under control.
    AnnouncePlayer();
}

Routine Ostrel_GameplayManager::RespawnPlayerAfterDelay(float delay) {
    co_await Seconds(delay);
    // Sent before the new place is chosen, so the others no longer count the old one as taken.
    Send("RPC_ClearSpawnPosition", To::AllBuffered, Net().LocalActor());
    RemovePlayer();
    // Lets the removal take effect first. GetOccupiedSpawnPositions counts the cars in the scene,
    // and the old one would push the new one away.
    co_await NextFrame();
    SpawnNetworkPlayer();
}

// Needs a player with a car controller. The missing modules are reported for a spawn outside a
// room only, as the network spawn passes false.
void Ostrel_GameplayManager::DressPlayer(bool warnOfMissingModules) const {
    if (Motra_Lights* lights = player->CarController()->Lights())
        lights->lowBeamHeadlights = !isDay;
    else if (warnOfMissingModules)
        Ostrel_MissingModule::WarnOfLights(player->Object());

    if (Motra_Customizer* customizer = player->CarController()->Customizer()) {
        customizer->Load();
        customizer->Initialize();
    } else if (warnOfMissingModules) {
        Ostrel_MissingModule::WarnOfCustomizer(player->Object());
    }
}

void Ostrel_GameplayManager::AnnouncePlayer() const {
    Ostrel_Events::Event_OnLocalPlayerSpawned(*player);
    ShowDrivingControlsTutorial();
}

void Ostrel_GameplayManager::ShowDrivingControlsTutorial() {
    using enum Ostrel_TutorialData::TutorialID;
    Ostrel_TutorialManager::Request({DrivingControls_Basic, DrivingControls_Camera});
}

void Ostrel_GameplayManager::RemovePlayer() {
    // Lowered before the test, so the flag is right even when the car is already gone.
    hasNetworkVehicle = false;
    if (!player) return;
    // The car is taken out of Motra while it still exists, and the pointer is cleared after the
    // destruction, which needs it.
    Motra::DeRegisterPlayerVehicle();
    Net().Destroy(&player->Object());
    player = nullptr;
}
