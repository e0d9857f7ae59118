/*
 * Declares the events through which the game's parts hear of each other, and the functions that
 * raise them. The events are inline variables, so the whole program shares one object for each,
 * and a listener in one source file hears what another raises. Data flows one way: a raiser takes
 * the arguments, passes them to the event and then, except for log messages, writes a line to the
 * log. A raiser's parameters match those of its event, so a change to one has to be made in the
 * other and in the source file.
 */
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/Scripts/Base/Ostrel_GameStates.h"

// Forward declarations are enough, since the events pass these classes by reference. A listener
// that uses the object must include its full header.
class Ostrel_Marker_Multiplayer;
class Ostrel_Marker_MultiplayerMission;
class Ostrel_Player;
class SceneObject;
// An enum class declared this way has int beneath it and can be passed by value. The full
// definition must keep that underlying type.
enum class LogLevel;

/// What the parts of the game tell each other. Raise an event only through its `Event_` function, which also logs it.
namespace Ostrel_Events {

// The garage

inline Event<> OnMoneyChanged;
inline Event<> OnVehicleChangedMM;

void Event_OnMoneyChanged();
void Event_OnVehicleChangedMM();

// Game state and missions

inline Event<Ostrel_GameStates::GameState> OnGameStateChanged;
inline Event<> OnMissionStarted;
inline Event<> OnMissionCountdownStarted;
inline Event<> OnMissionChanged;
inline Event<> OnMissionCompleted;

// Raises OnGameStateChanged, although its own name lacks the "On" that the other raisers have.
void Event_GameStateChanged(Ostrel_GameStates::GameState gameState);
void Event_OnMissionStarted();
void Event_OnMissionCountdownStarted();
void Event_OnMissionChanged();
void Event_OnMissionCompleted();

// The local player

inline Event<Ostrel_Player&> OnLocalPlayerSpawned;
inline Event<Ostrel_Player&> OnLocalPlayerWrecked;
inline Event<Ostrel_Player&> OnLocalPlayerBusted;
inline Event<Ostrel_Player&> OnLocalPlayerReleased;
// Passes the impulse of the collision but not what was hit.
inline Event<float> OnCollision;

void Event_OnLocalPlayerSpawned(Ostrel_Player& player);
void Event_OnLocalPlayerWrecked(Ostrel_Player& player);
void Event_OnLocalPlayerBusted(Ostrel_Player& player);
void Event_OnLocalPlayerReleased(Ostrel_Player& player);
void Event_OnCollision(float impulse);

// Options and flow

inline Event<> OnQualityChanged;
inline Event<> OnAudioChanged;
inline Event<> OnPaused;
inline Event<> OnResumed;
inline Event<> OnMainMenu;
// Gets the bare message, without the colour tag or the place that the written log adds. A listener
// that logs a warning or an error from here would raise the event again without end.
inline Event<const std::string&, LogLevel> OnDebugLog;

void Event_OnQualityChanged();
void Event_OnAudioChanged();
void Event_OnPaused();
void Event_OnResumed();
void Event_OnMainMenu();
void Event_OnDebugLog(const std::string& message, LogLevel level);

// The connection and the room

inline Event<> OnNetworkConnectionStarted;
inline Event<> OnNetworkConnected;
// The text arrives by reference, so a listener that needs it later should keep a copy.
inline Event<const std::string&> OnNetworkDisconnected;
inline Event<bool> OnNetworkModeChanged;
inline Event<> OnNetworkLobbyJoined;
inline Event<const std::string&> OnNetworkRoomJoined;
inline Event<> OnNetworkRoomLeft;
inline Event<const std::string&> OnNetworkRoomCreationFailed;
inline Event<const std::string&> OnNetworkRoomJoinFailed;
inline Event<const std::string&> OnNetworkPlayerJoined;
inline Event<const std::string&> OnNetworkPlayerLeft;
inline Event<SceneObject&> OnNetworkPlayerSpawned;
inline Event<const std::string&> OnNetworkMasterClientChanged;
// The player's name comes first, then whether that player is ready.
inline Event<const std::string&, bool> OnNetworkPlayerReadyStatusChanged;

void Event_OnNetworkConnectionStarted();
void Event_OnNetworkConnected();
void Event_OnNetworkDisconnected(const std::string& cause);
void Event_OnNetworkModeChanged(bool isMultiplayer);
void Event_OnNetworkLobbyJoined();
void Event_OnNetworkRoomJoined(const std::string& roomName);
void Event_OnNetworkRoomLeft();
void Event_OnNetworkRoomCreationFailed(const std::string& error);
void Event_OnNetworkRoomJoinFailed(const std::string& error);
void Event_OnNetworkPlayerJoined(const std::string& playerName);
void Event_OnNetworkPlayerLeft(const std::string& playerName);
void Event_OnNetworkPlayerSpawned(SceneObject& player);
void Event_OnNetworkMasterClientChanged(const std::string& newMasterName);
void Event_OnNetworkPlayerReadyStatusChanged(const std::string& playerName, bool isReady);

// Markers

inline Event<Ostrel_Marker_Multiplayer&> OnMultiplayerMarkerEntered;
inline Event<Ostrel_Marker_Multiplayer&> OnMultiplayerMarkerExited;
// Passes a mission marker, unlike the two events above, which pass an Ostrel_Marker_Multiplayer.
inline Event<Ostrel_Marker_MultiplayerMission&> OnMarkerCooldownEnded;

void Event_OnMultiplayerMarkerEntered(Ostrel_Marker_Multiplayer& marker);
void Event_OnMultiplayerMarkerExited(Ostrel_Marker_Multiplayer& marker);
void Event_OnMarkerCooldownEnded(Ostrel_Marker_MultiplayerMission& marker);

}  // namespace Ostrel_Events
