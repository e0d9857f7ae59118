/*
 * Raises the game's shared events and follows them with a log line. A caller uses an Event_
 * function, which calls the event object from the header with its arguments and then hands a
 * description to the Ostrel log functions. When those write, they raise OnDebugLog in turn, so one
 * game event can also reach the listeners of the log. The raiser for log messages is the exception
 * and writes no line. Nothing here keeps state or tests whether the event really happened: that is
 * up to the caller.
 */
#include "game/Scripts/Ostrel_Events.h"

#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "game/Scripts/Markers/Ostrel_Marker_MultiplayerMission.h"
#include "game/Scripts/Missions/Ostrel_Marker_Multiplayer.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"

using Ostrel::DebugLog;
using Ostrel::DebugLogError;

namespace Ostrel_Events {

// Carries no amount. ChangeMoney stores the new balance before it calls this, so a listener can
// read it with GetMoney.
void Event_OnMoneyChanged() {
    OnMoneyChanged();
    DebugLog("Player money changed.");
}

void Event_OnVehicleChangedMM() {
    OnVehicleChangedMM();
    DebugLog("Player vehicle changed in the main menu.");
}

// Listeners get the state as a value, while the log shows its name.
void Event_GameStateChanged(Ostrel_GameStates::GameState gameState) {
    OnGameStateChanged(gameState);
    DebugLog("Game state has been changed to: {}.", EnumName(gameState));
}

void Event_OnMissionStarted() {
    OnMissionStarted();
    DebugLog("Mission has been started.");
}

void Event_OnMissionCountdownStarted() {
    OnMissionCountdownStarted();
    DebugLog("Mission has been countdowned.");
}

void Event_OnMissionChanged() {
    OnMissionChanged();
    DebugLog("Mission has been changed.");
}

void Event_OnMissionCompleted() {
    OnMissionCompleted();
    DebugLog("Mission has been completed.");
}

// The marker must outlive the event call, because its name is read for the log afterwards.
void Event_OnMarkerCooldownEnded(Ostrel_Marker_MultiplayerMission& marker) {
    OnMarkerCooldownEnded(marker);
    DebugLog("Marker cooldown ended: {}", marker.missionName);
}

// The object's name is read after the event is raised, so a listener must not destroy the player
// at once. The same holds for the wrecked, busted and released events below.
void Event_OnLocalPlayerSpawned(Ostrel_Player& player) {
    OnLocalPlayerSpawned(player);
    DebugLog("Player named {} spawned.", player.Object().name);
}

void Event_OnLocalPlayerWrecked(Ostrel_Player& player) {
    OnLocalPlayerWrecked(player);
    DebugLog("Player named {} wrecked.", player.Object().name);
}

void Event_OnLocalPlayerBusted(Ostrel_Player& player) {
    OnLocalPlayerBusted(player);
    DebugLog("Player named {} busted.", player.Object().name);
}

void Event_OnLocalPlayerReleased(Ostrel_Player& player) {
    OnLocalPlayerReleased(player);
    DebugLog("Player named {} released.", player.Object().name);
}

// The impulse goes to the listeners alone; the log line leaves it out.
void Event_OnCollision(float impulse) {
    OnCollision(impulse);
    DebugLog("Player collided.");
}

void Event_OnQualityChanged() {
    OnQualityChanged();
    DebugLog("Quality has been changed.");
}

void Event_OnAudioChanged() {
    OnAudioChanged();
    DebugLog("Audio has been changed.");
}

void Event_OnPaused() {
    OnPaused();
    DebugLog("Paused the game.");
}

void Event_OnResumed() {
    OnResumed();
    DebugLog("Resumed the game.");
}

void Event_OnMainMenu() {
    OnMainMenu();
    DebugLog("Returned to the main menu.");
}

// Must not log. Write calls this for each message it puts out, so a log line from here would come
// straight back and never end.
void Event_OnDebugLog(const std::string& message, LogLevel level) { OnDebugLog(message, level); }

void Event_OnNetworkConnectionStarted() {
    OnNetworkConnectionStarted();
    DebugLog("Network connection started.");
}

void Event_OnNetworkConnected() {
    OnNetworkConnected();
    DebugLog("Connected to the online service.");
}

void Event_OnNetworkDisconnected(const std::string& cause) {
    OnNetworkDisconnected(cause);
    DebugLog("Disconnected from the online service. Cause: {}", cause);
}

// True is logged as "Multiplayer" and false as "Single Player".
void Event_OnNetworkModeChanged(bool isMultiplayer) {
    OnNetworkModeChanged(isMultiplayer);
    DebugLog("Network mode changed to: {}", isMultiplayer ? "Multiplayer" : "Single Player");
}

void Event_OnNetworkLobbyJoined() {
    OnNetworkLobbyJoined();
    DebugLog("Joined the lobby.");
}

void Event_OnNetworkRoomJoined(const std::string& roomName) {
    OnNetworkRoomJoined(roomName);
    DebugLog("Joined room: {}", roomName);
}

void Event_OnNetworkRoomLeft() {
    OnNetworkRoomLeft();
    DebugLog("Left room.");
}

// Logged as an error, so the failure shows even when debug messages are switched off in the
// settings. A failed join below is treated alike.
void Event_OnNetworkRoomCreationFailed(const std::string& error) {
    OnNetworkRoomCreationFailed(error);
    DebugLogError("Room creation failed: {}", error);
}

void Event_OnNetworkRoomJoinFailed(const std::string& error) {
    OnNetworkRoomJoinFailed(error);
    DebugLogError("Room join failed: {}", error);
}

void Event_OnNetworkPlayerJoined(const std::string& playerName) {
    OnNetworkPlayerJoined(playerName);
    DebugLog("Player joined: {}", playerName);
}

void Event_OnNetworkPlayerLeft(const std::string& playerName) {
    OnNetworkPlayerLeft(playerName);
    DebugLog("Player left: {}", playerName);
}

void Event_OnNetworkPlayerSpawned(SceneObject& player) {
    OnNetworkPlayerSpawned(player);
    DebugLog("Network player spawned: {}", player.name);
}

void Event_OnNetworkMasterClientChanged(const std::string& newMasterName) {
    OnNetworkMasterClientChanged(newMasterName);
    DebugLog("Master client changed to: {}", newMasterName);
}

// Listeners get the name and the flag apart; Text::Of turns the flag into words for the log.
void Event_OnNetworkPlayerReadyStatusChanged(const std::string& playerName, bool isReady) {
    OnNetworkPlayerReadyStatusChanged(playerName, isReady);
    DebugLog("Player {} ready status: {}", playerName, Text::Of(isReady));
}

// Description is asked for after the event, so the log shows the marker as the listeners left it,
// and the marker has to be alive then.
void Event_OnMultiplayerMarkerEntered(Ostrel_Marker_Multiplayer& marker) {
    OnMultiplayerMarkerEntered(marker);
    Ostrel::DebugLog("Player entered multiplayer marker: {}", marker.Description());
}

void Event_OnMultiplayerMarkerExited(Ostrel_Marker_Multiplayer& marker) {
    OnMultiplayerMarkerExited(marker);
    Ostrel::DebugLog("Player exited multiplayer marker: {}", marker.Description());
}

}  // namespace Ostrel_Events
