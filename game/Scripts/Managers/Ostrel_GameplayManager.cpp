/*
 * Keeps the scene's game state and hands out what depends on it, such as control of the car,
 * events and tutorials. The state is a plain field that the countdown routine moves on; OnFrame
 * compares it with the last one handled and lets ApplyGameState pass on a difference. OnFirstFrame
 * picks one of three ways to begin. OnDisable undoes the subscriptions of OnEnable, and ListCalls
 * says who may send which network call.
 */
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"

#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager_Send.h"
#include "game/Scripts/Managers/Ostrel_NetworkManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Ostrel_Events.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "game/Scripts/Tutorial/Ostrel_TutorialManager.h"
#include "game/Scripts/UI/Ostrel_UI_Manager.h"
#include "traffic/Scripts/Flox_CarController.h"
#include "traffic/Scripts/Flox_Players.h"
#include "traffic/Scripts/Flox_SceneManager.h"
#include "traffic/Scripts/Flox_TrafficSpawner.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Lights.h"

using Tutorial = Ostrel_TutorialData::TutorialID;

namespace {

// Looks the manager up at each call rather than holding it, so the traffic code can keep this
// function after the manager has gone and then gets false. Positions are added to what the list
// already holds.
bool ListPlayerPositions(std::vector<Vec3>& positions) {
    const Ostrel_GameplayManager* manager = Ostrel_GameplayManager::Instance();
    if (!manager) return false;
    for (const Ostrel_Player* player : manager->allPlayers)
        if (player) positions.push_back(player->Object().Position());
    return true;
}

}  // namespace

NetView* Ostrel_GameplayManager::NetViewComp() const {
    return Cached(netView_, [this] { return Object().GetInParents<NetView>(); });
}

void Ostrel_GameplayManager::OnCreate() {
    Ostrel::ResumeGame();
    lastSelectedVehicleIndex = ValidateVehicleIndex(Ostrel::GetVehicle());
    // Current and default start out as the same mission, which OnMission reads as free roam.
    if (const Ostrel_Settings* settings = Ostrel_Settings::Instance())
        currentMission = defaultMission = settings->DefaultMission();
    // Without this, a scene saved with a state other than Stopped would report a change in its
    // first frame.
    gameState_Old_ = gameState;
    Flox_Players::Get().list = ListPlayerPositions;
    if (multiplayerSpawnPoints.empty())
        for (Ostrel_SpawnPoint* point : Scenes::FindAll<Ostrel_SpawnPoint>()) multiplayerSpawnPoints.push_back(point);
}

void Ostrel_GameplayManager::OnEnable() {
    using namespace Ostrel_Events;
    // The subscriber copies the method pointer, since this helper's own arguments are gone by the
    // time an event fires. The push follows even when there is no HUD to show it.
    const auto forward = [this](Event<Ostrel_Player&>& event, void (Ostrel_UI_Manager::*show)(const Ostrel_Player&)) {
        event.Subscribe(this, [this, show](Ostrel_Player& local) {
            if (Ostrel_UI_Manager* hud = Ostrel_UI_Manager::Instance()) (hud->*show)(local);
            ForceNetworkSync();
        });
    };
    forward(OnLocalPlayerBusted, &Ostrel_UI_Manager::PlayerBusted);
    forward(OnLocalPlayerReleased, &Ostrel_UI_Manager::PlayerReleased);
    forward(OnLocalPlayerWrecked, &Ostrel_UI_Manager::PlayerWrecked);

    OnNetworkPlayerJoined.Subscribe(this, [](const std::string& nickname) {
        Ostrel::DebugLog("Ostrel Gameplay Manager: Player joined - {}", nickname);
    });
    Ostrel_Events::OnNetworkPlayerLeft.Subscribe(this, &Self::OnNetworkPlayerLeft);
    Ostrel_Events::OnNetworkRoomJoined.Subscribe(this, &Self::OnNetworkRoomJoined);
    Ostrel_Events::OnNetworkRoomLeft.Subscribe(this, &Self::OnNetworkRoomLeft);
    OnMissionCompleted.Subscribe(this, [] { Ostrel_TutorialManager::Request({Tutorial::MissionSystem_Rewards}); });
    OnGameStateChanged.Subscribe(this, &Self::OfferMissionTutorials);
}

void Ostrel_GameplayManager::OnDisable() {
    if (Net().InRoom()) {
        Send("RPC_ClearSpawnPosition", To::AllBuffered, Net().LocalActor());
        Ostrel::DebugLog("Ostrel Gameplay Manager: OnDisable - Sent RPC_ClearSpawnPosition for actor {}",
                         Net().LocalActor());
    }
    // An event subscribed in OnEnable must be named here too, or it would go on calling a disabled
    // manager.
    const auto leave = [this](auto&... events) { (events.Unsubscribe(this), ...); };
    namespace Events = Ostrel_Events;
    leave(Events::OnLocalPlayerBusted, Events::OnLocalPlayerReleased, Events::OnLocalPlayerWrecked,
          Events::OnNetworkPlayerJoined, Events::OnNetworkPlayerLeft, Events::OnNetworkRoomJoined,
          Events::OnNetworkRoomLeft, Events::OnMissionCompleted, Events::OnGameStateChanged);
    playerSpawnPositions.clear();
}

void Ostrel_GameplayManager::ListCalls(NetCalls& calls) {
    // The number is the position of the argument that holds the actor, so it must follow a change
    // to a handler's parameters: RPC_RegisterPlayer takes the view's id first and therefore uses
    // 1. Once that actor has left, others may send the two clearing calls in its place.
    constexpr SenderRule kActor = From::ActorIn(0), kActorOrSurvivor = kActor | From::AnyoneOnceLeft(0);

    calls.Add("RPC_ReserveSpawnPosition", &Self::RPC_ReserveSpawnPosition, kActor);
    calls.Add("RPC_ClearSpawnPosition", &Self::RPC_ClearSpawnPosition, kActorOrSurvivor);
    calls.Add("RPC_RegisterPlayer", &Self::RPC_RegisterPlayer, From::ActorIn(1));
    calls.Add("RPC_UnregisterPlayer", &Self::RPC_UnregisterPlayer, kActorOrSurvivor);

    calls.Add("RPC_RequestAddTime", &Self::RPC_RequestAddTime, From::Anyone);
    calls.Add("RPC_SyncTimeLimit", &Self::RPC_SyncTimeLimit, From::Master);
    calls.Add("RPC_SpawnRoomObject", &Self::RPC_SpawnRoomObject, From::Master);

    calls.Add("RPC_Mission_PlayerFinished", &Self::RPC_Mission_PlayerFinished, kActor);
    calls.Add("RPC_Mission_CheckpointPassed", &Self::RPC_Mission_CheckpointPassed, kActor);
    calls.Add("RPC_Mission_ObstacleHit", &Self::RPC_Mission_ObstacleHit, kActor);
    calls.Add("RPC_Mission_RequestWinnerAnnouncement", &Self::RPC_Mission_RequestWinnerAnnouncement,
              kActor | From::Master);
    calls.Add("RPC_Mission_RaceCompleted", &Self::RPC_Mission_RaceCompleted, From::Master);
    calls.Add("RPC_Mission_CheckpointTimeout", &Self::RPC_Mission_CheckpointTimeout, From::Master);
    calls.Add("RPC_Mission_AnnounceWinner", &Self::RPC_Mission_AnnounceWinner, From::Master);
    calls.Add("RPC_Mission_TrailblazerComplete", &Self::RPC_Mission_TrailblazerComplete, From::Master);
}

void Ostrel_GameplayManager::OnFirstFrame() {
    // A player who prefers multiplayer but is not yet in a room begins in the lobby. The last way
    // needs nobody else, so it spawns the car and starts the countdown right here.
    if (Ostrel::IsMultiplayer()) {
        StartInRoom();
    } else if (Ostrel::GetPreferMultiplayer() && Ostrel_NetworkManager::Instance()) {
        StartInLobby();
    } else {
        SpawnPlayer();
        StartMission(countdownToStart);
    }
    After(1.5, [this] { CheckIsDay(); });
    Every(1, 1, [this] { SaveMoneyInterval(); });
    Every(1, 1, [this] { UpdateMultiplayerMarkers(); });
}

void Ostrel_GameplayManager::OnFrame() {
    if (gameState != gameState_Old_) ApplyGameState();
    if (gameState == GameState::Started) timeSinceGameStart = std::max(0.f, timeSinceGameStart + Clock::FrameTime());
    if (hasNetworkVehicle && player) SyncWhenDue();
}

Routine Ostrel_GameplayManager::Countdown(float seconds) {
    ResetMissionWinner();
    // A mission limited to 90 s starts with 90, one without a limit with -1.
    timeLimit = currentMission && currentMission->timeLimited ? currentMission->time : -1;
    timeAddedBy_.clear();
    // A member who enters the room during the run learns of it only so, and builds the computer's cars it drives.
    ForceNetworkSync();
    gameState = GameState::Countdown;
    // This event goes out at once, while control and the state event wait for OnFrame to see the
    // new value.
    Ostrel_Events::Event_OnMissionCountdownStarted();
    co_await Seconds(seconds);
    gameState = GameState::Started;
    Ostrel_Events::Event_OnMissionStarted();
}

void Ostrel_GameplayManager::ApplyGameState() {
    // Noted before the event goes out, so a listener that sets another state is seen as a new
    // change in the next frame.
    gameState_Old_ = gameState;
    SetAllPlayersControl(gameState == GameState::Started);
    Ostrel_Events::Event_GameStateChanged(gameState);
}

// Taking control away goes through for a car in whatever condition. Granting it to a wrecked car
// only writes a log line, and for a busted one the value passed on becomes false.
void Ostrel_GameplayManager::SetAllPlayersControl(bool canControl) {
    if (!player) return;
    if (canControl && !player->IsAlive())
        Ostrel::DebugLog("Ostrel Gameplay Manager: Cannot enable control - player is wrecked (health: {})",
                         player->health);
    else
        player->SetControlWithLock(canControl && !player->busted);
}

void Ostrel_GameplayManager::OfferMissionTutorials(GameState state) const {
    if (state != GameState::Started) return;
    if (currentMission && currentMission->timeLimited && currentMission->time > 0)
        Ostrel_TutorialManager::Request({Tutorial::MissionSystem_TimeLimit});
    if (Ostrel::IsMultiplayer()) Ostrel_TutorialManager::Request({Tutorial::Multiplayer_Missions});
}

void Ostrel_GameplayManager::SaveMoneyInterval() {
    // In a switch, the new car has no score until it is given the old one's.
    if (!player || carried_ || player->Score() == oldScore_) return;
    // Pays only what came in since the last payment: a score of 250 with 200 already paid adds 50,
    // and 250 becomes the new mark.
    Ostrel::ChangeMoney(static_cast<int>(player->Score() - oldScore_));
    oldScore_ = player->Score();
}

void Ostrel_GameplayManager::PayFineToBeFree() {
    if (!player || !player->busted || !player->IsAlive()) return;
    // The fine is read before the release, so the sum does not depend on what the release does to
    // the car.
    Ostrel::ChangeMoney(-static_cast<int>(player->policeFineMoney));
    player->ReleaseFromBusted();
}

// Hands out copies of the flag, turned over for the traffic, so a later change to isDay needs
// another call. The spawner gets it as well as the traffic cars that already exist.
void Ostrel_GameplayManager::CheckIsDay() const {
    for (const Motra_CarController* car : Motra_SceneManager::Instance().allVehicles)
        if (car && car->Lights()) car->Lights()->lowBeamHeadlights = !isDay;

    const Flox_SceneManager& traffic = Flox_SceneManager::Instance();
    // The pool may not have been made yet.
    if (traffic.spawner) traffic.spawner->isNight = !isDay;
    for (Flox_CarController* car : traffic.allVehicles)
        if (car) car->isNight = !isDay;
}

// Gathers its findings instead of stopping at the first, so one check can report all three.
Ostrel_GameplayManager::Errors Ostrel_GameplayManager::CheckErrors() {
    Errors errors;
    if (!spawnPoint) errors.push_back("Spawn Point is not assigned! Required for single-player mode.");
    if (HasMissingEntry(multiplayerSpawnPoints))
        errors.push_back("Missing or null spawn point found in Multiplayer Spawn Points array!");
    if (HasMissingEntry(allPlayers))
        errors.push_back("Missing or null player found in All Players list! The list will be refreshed automatically.");
    return errors;
}
