/*
 * Moves the player between single player and a room by removing the car, spawning another and
 * carrying the old one's state across. Joining or leaving a room calls BeginSwitch, which stops
 * routines under way and fills carried_; a transition routine then spawns the new car, and
 * FinishSwitch restores the state, with the velocity following after a delay. carried_ stays
 * filled until FinishSwitch takes it, so a switch that is cut short by another loses nothing.
 */
#include "engine/core/Text.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Managers/Ostrel_NetworkManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "online/client/Network.h"
#include "vehicle/Scripts/Motra.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

namespace {

/// The fields that a player and a saved state have in common, for copying either way.
template <class T>
auto CarriedFields(T& of) {
    // The tuple holds references, so assigning one to another copies field by field into the
    // object behind it. A const source gives const references. A field added here must have the
    // same name in both types; pose and velocities are handled apart because they come from the
    // object and its body.
    return std::tie(of.health, of.score_Speed, of.score_Drift, of.score_Stunt, of.felony, of.busting,
                    of.policeFineMoney, of.busted, of.policeNearby, of.inPursue, of.speedingTime, of.stuntingTime,
                    of.driftingTime, of.timeForGarage, of.vehicleSaveName, of.playerName, of.playerColor,
                    of.scoreMultiplier, of.damageMP, of.felonyMultiplier, of.bustingMP);
}

}  // namespace

std::optional<Ostrel_GameplayManager::PlayerStateData> Ostrel_GameplayManager::SavePlayerState() const {
    if (!player) return {};
    const Body& body = player->CarController()->Rigid();
    PlayerStateData data{player->Object().WorldPose(), body.Velocity(), body.AngularVelocity()};
    CarriedFields(data) = CarriedFields(*player);
    Ostrel::DebugLog(
        "Ostrel Gameplay Manager: Saved player state - Health: {}, Felony: {}, Score: {}, Velocity: {:.2f} m/s",
        data.health, data.felony, data.score_Speed + data.score_Drift + data.score_Stunt, Length(data.velocity));
    return data;
}

void Ostrel_GameplayManager::RestorePlayerState(const PlayerStateData& data) {
    if (!player) return;
    CarriedFields(*player) = CarriedFields(data);
    // In a room the name is the nickname, whatever the car before was called.
    SetupNetworkPlayer(*player, true);
    // Comes after the copy, so it meets the restored health and busted flag, not those of the
    // fresh car.
    player->ResumeBustOrWreck();
    Ostrel::DebugLog("Ostrel Gameplay Manager: Restored player state - Health: {}, Felony: {}, Score: {}",
                     player->health, player->felony, player->Score());
}

// The state is taken by value because the routine outlives the call that starts it, and a
// reference could dangle across the waits.
Routine Ostrel_GameplayManager::RestoreVelocityAfterDelay(PlayerStateData data, float delay) {
    // Remembers the car it was started for, since another may have become the player by the time
    // the waits are over. If this one is gone by then, nothing is launched.
    const Ref<Ostrel_Player> vehicle = player;
    co_await NextStep();
    co_await Seconds(delay);
    if (!vehicle) co_return;

    Body& body = vehicle->CarController()->Rigid();
    // Starts from where the body is now, not from the saved pose, so the car does not jump back by
    // what it moved during the delay.
    body.Launch(body.SimulatedPose(), data.velocity);
    body.SetAngularVelocity(data.angularVelocity);
    vehicle->skipVelocityResetOnEnable = false;
    Ostrel::DebugLog("Ostrel Gameplay Manager: Restored vehicle velocity - Linear: {:.2f} m/s, Angular: {:.2f} rad/s",
                     Length(data.velocity), Length(data.angularVelocity));
}

void Ostrel_GameplayManager::OnNetworkRoomJoined(const std::string& roomName) {
    Ostrel::DebugLog("Ostrel Gameplay Manager: Joined room - {}", roomName);
    // Reads and clears the flag in one step, so it applies to a single join; a later one takes the
    // ordinary transition.
    if (std::exchange(isAutoStartingMultiplayer, false)) {
        Ostrel::DebugLog(
            "Ostrel Gameplay Manager: Auto-start multiplayer successful, spawning multiplayer vehicle with delay...");
        StartInRoom();
    } else if (!isTransitioningToMultiplayer()) {
        BeginSwitch();
        toMultiplayer_ = Start(TransitionToMultiplayer());
    }
}

void Ostrel_GameplayManager::OnNetworkRoomLeft() {
    Ostrel::DebugLog("Ostrel Gameplay Manager: Left room");
    if (isTransitioningToSinglePlayer()) return;
    BeginSwitch();
    toSinglePlayer_ = Start(TransitionToSinglePlayer());
}

void Ostrel_GameplayManager::BeginSwitch() {
    // The first spawn is stopped too, or it could add a car in the middle of the switch.
    for (const RoutineHandle& underWay : {toMultiplayer_, toSinglePlayer_, firstSpawn_}) underWay.Stop();
    // Must come before RemovePlayer, which takes away the source of the state. A state already
    // carried is kept: if the room is left while the join is still waiting to spawn, there is no
    // player to save, and a new save would replace the good state with an empty one.
    if (!carried_) carried_ = SavePlayerState();
    if (player && !hasNetworkVehicle) Ostrel::DebugLog("Ostrel Gameplay Manager: Destroying single-player vehicle...");
    RemovePlayer();
    allPlayers.clear();
    playersByActorNumber.clear();
    ClearLocalSpawnReservation(false);
}

Routine Ostrel_GameplayManager::TransitionToMultiplayer() {
    Ostrel::DebugLog("Ostrel Gameplay Manager: Transitioning to multiplayer...");
    co_await NextFrame();
    while (!Net().InRoom()) co_await Seconds(0.1);
    // Time for the others' cars and reservations to arrive.
    co_await Seconds(0.5);

    std::optional<Pose> pose;
    if (carried_) {
        pose = carried_->pose;
        // Only the position may be adjusted; the rotation stays as saved. Without a carried state
        // the pose stays empty, and the spawn below is asked for without one.
        pose->position = ValidateSpawnPosition(pose->position, kSpawnBuffer);
        ReserveSpawnPosition(pose->position);
        Ostrel::DebugLog("Ostrel Gameplay Manager: Reserved validated spawn position at {} for actor {}",
                         Text::Of(pose->position), Net().LocalActor());
    }
    co_await Seconds(0.1);
    co_await SpawnNetworkPlayerWithDelay(pose);
    co_await NextFrame();

    FinishSwitch(0.15f);
    Ostrel::DebugLog("Ostrel Gameplay Manager: Transition to multiplayer complete!");
}

Routine Ostrel_GameplayManager::TransitionToSinglePlayer() {
    co_await NextFrame();
    SpawnPlayer();
    // At once, so that no frame shows the spawn point.
    if (player && carried_) Motra::Transport(player->CarController(), carried_->pose.position, carried_->pose.rotation);
    FinishSwitch(0.1f);
}

void Ostrel_GameplayManager::FinishSwitch(float velocityDelay) {
    // If the link was lost before the car could appear, the state waits for the next switch.
    if (!player || !carried_) return;
    // Stays set until RestoreVelocityAfterDelay has given the car its velocity back.
    player->skipVelocityResetOnEnable = true;
    RestorePlayerState(*carried_);
    // Empties carried_ as it hands the state on, so the next BeginSwitch saves afresh instead of
    // reusing this one.
    Start(RestoreVelocityAfterDelay(*std::exchange(carried_, {}), velocityDelay));
}

void Ostrel_GameplayManager::FallbackToSingleplayer() {
    isAutoStartingMultiplayer = false;
    if (Ostrel_NetworkManager* network = Ostrel_NetworkManager::Instance()) network->SetSinglePlayerMode();
    // A switch that is under way brings a car of its own, when the room is left.
    if (player || carried_) return;
    // A first spawn still pending would otherwise bring a second car after the one spawned here.
    firstSpawn_.Stop();
    SpawnPlayer();
    if (!player) return Ostrel::DebugLogError("Ostrel Gameplay Manager: Failed to spawn player in fallback!");
    StartMission(countdownToStart);
    Ostrel_UI_Informer::Show("Starting in singleplayer mode");
}

void Ostrel_GameplayManager::OnMultiplayerAutoStartCancelled() {
    Ostrel::DebugLog("Ostrel Gameplay Manager: User cancelled multiplayer auto-start. Falling back to singleplayer.");
    Ostrel_UI_Informer::Show("Multiplayer cancelled. Starting in singleplayer mode.");
    FallbackToSingleplayer();
}
