#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

class Flox_TrafficSpawner;
class AOstrel_Vehicle;
class Motra_CarController;
class Ostrel_MissionObjectivePosition;
class Ostrel_Player;
struct Ostrel_SaveData;
class Ostrel_UI_ChatPanel;
class SceneObject;
class Template;
enum class ChatVisibilityMode;

/// The game's facade: what any part of the game may ask for without knowing who does it.
namespace Ostrel {

// Logging. Each line that is written also raises `Ostrel_Events::OnDebugLog`.

bool AreDebugMessagesOn();
/// Writes only while the settings' `enableDebugMessages` is on.
void DebugLog(const std::string& message);
void DebugLogWarning(const std::string& message);
void DebugLogError(const std::string& message);
/// These add where `context` is in the scene.
void DebugLogWarning(const Tracked& context, const std::string& message);
void DebugLogError(const Tracked& context, const std::string& message);

template <class First, class... Rest>
void DebugLog(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    if (AreDebugMessagesOn()) DebugLog(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void DebugLogWarning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    DebugLogWarning(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void DebugLogError(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    DebugLogError(fmt::format(format, first, rest...));
}

/// In a room. Connected but outside one is still single-player.
bool IsMultiplayer();

// Progress. Every change is saved at once, in the background. Indices are stored as they are given.

void Save();
void Load();
bool IsFirstGameplay();
/// Ends it.
void SetFirstGameplay();

std::string GetPlayerName();
/// A name of fewer than three characters is refused with a warning.
void SetPlayerName(const std::string& playerName);
int GetMoney();
/// The caller checks that the player can pay: money may go negative.
void ChangeMoney(int amount);

int GetVehicle();
void SetVehicle(int vehicleIndex);
bool IsOwnedVehicle(int vehicleIndex);
void UnlockVehicle(int vehicleIndex);
void LockVehicle(int vehicleIndex);
void UnlockAllVehicles();
void LockAllVehicles();

int GetScene();
void SetScene(int sceneIndex);

/// Lets `record` note in the save record what was bought, then takes the price, in one save: a kill finds the
/// purchase on the disk whole or not at all. The caller checks that the player can pay.
void Buy(int price, const std::function<void(Ostrel_SaveData&)>& record);
/// Purchases are only recorded; the caller charges for them.
bool IsItemPurchased(const std::string& saveKey);
void PurchaseItem(const std::string& saveKey);
bool IsUpgradePurchased(const std::string& saveKey);
void PurchaseUpgrade(const std::string& saveKey);

// Options; see `Ostrel_SaveData` for their ranges. Only the audio volume and the traffic density act at once.

float GetAudioVolume();
void SetAudioVolume(float volume);
float GetMusicVolume();
void SetMusicVolume(float volume);
bool GetShadows();
void SetShadows(bool state);
bool GetImageEffects();
void SetImageEffects(bool state);
float GetDrawDistance();
void SetDrawDistance(float distance);
int GetShadowResolution();
void SetShadowResolution(int level);
int GetMaxRealtimeLights();
void SetMaxRealtimeLights(int count);
int GetAntialiasingMode();
void SetAntialiasingMode(int mode);
bool GetSoftShadows();
void SetSoftShadows(bool enabled);
bool GetAutoHandbrake();
void SetAutoHandbrake(bool enabled);
float GetTrafficDensity();
void SetTrafficDensity(float density);
bool GetPreferMultiplayer();
void SetPreferMultiplayer(bool prefer);

// Game flow

/// Loads the stored scene; in a room, for all of its players.
void StartGameplayScene();
/// Stops time and sound. A room cannot stop, so there it only turns the sound down.
void PauseGame();
void ResumeGame();
/// These two disconnect first.
void RestartGame();
void MainMenu();
/// Deletes all progress and loads the scene again.
void ResetGame();

// Traffic

/// The most cars on the road at a density of 0..2.
int TrafficCap(float density);
/// Gives a spawner the cap of the stored density, and logs both after the prefix. Null is fine.
void ApplyTrafficDensity(Flox_TrafficSpawner* spawner, std::string_view logPrefix);
/// Clears the roads; the spawner then fills them again.
void DisableTrafficForAWhile();
void ToggleTrafficPermanently(bool state);

// Vehicles. Null is no vehicle of any kind.

void RepairVehicle(Ostrel_Player* player);
bool IsLocalPlayerVehicle(const AOstrel_Vehicle* vehicle);
bool IsLocalPlayerVehicle(const SceneObject* object);
bool IsCopCar(Motra_CarController* vehicle);
bool IsCopCar(const SceneObject* object);
/// The copy of another player's car.
bool IsClientCar(Motra_CarController* vehicle);
bool IsClientCar(const SceneObject* object);
/// Driven by the computer, and not the police.
bool IsAICar(Motra_CarController* vehicle);
bool IsAICar(const SceneObject* object);

// Creation, under the scene's registry of that kind. Each gives null, with an error in the log, when it cannot.

enum class MissionType { Checkpoint, Pursuit, Race, Trailblazer };

SceneObject* CreateMission(const std::string& missionName, MissionType missionType);
SceneObject* CreateCop(const Template* copPrefab, Vec3 position, Quat rotation);
SceneObject* CreateCop(Vec3 position);
Ostrel_MissionObjectivePosition* CreateMissionPosition(const std::string& positionName = "");
Ostrel_MissionObjectivePosition* CreateMissionPosition(Vec3 position, Quat rotation,
                                                       const std::string& positionName = "");

// The chat window

Ostrel_UI_ChatPanel* GetChatPanel();
void SetChatVisibilityMode(ChatVisibilityMode mode);
void ShowChat();
void HideChat();
void ToggleChatVisibility();

// Layers

/// -1 if there is none of that name.
int GetLayerIndex(std::string_view layerName);
bool LayerExists(std::string_view layerName);
LayerMask GetLayerMask(std::string_view layerName);
bool IsOnLayer(const SceneObject* object, std::string_view layerName);
void SetLayerRecursively(SceneObject* object, std::string_view layerName, bool recursive = true);
/// Does nothing while the settings' `enableAutoLayerManagement` is off. True if any object changed its layer.
bool EnsureLayer(SceneObject* object, std::string_view layerName, bool recursive = false);

}  // namespace Ostrel
