#pragma once

#include "game/Scripts/Base/Ostrel_GameStates.h"
#include "game/Scripts/Base/Ostrel_Singleton.h"
#include "game/Scripts/Debug/Ostrel_RefreshTimer.h"
#include "online/client/NetCalls.h"

class AOstrel_Mission;
class Motra_CarController;
class Ostrel_DebugConsole;
class Ostrel_DebugModule;
class Ostrel_DebugPanelUI;
class Ostrel_GameplayManager;
class Ostrel_Player;
class WidgetGroup;

/// The developer's overlay in a gameplay scene: it shows and hides it, switches its tabs, and has the commands that
/// they share. With the settings' `enableDebugPanel` off it only follows the mission starts of a room's master.
class Ostrel_DebugPanel : public Ostrel_Singleton<Ostrel_DebugPanel>, public NetCallable {
    COMPONENT(Ostrel_DebugPanel, Ostrel_Singleton)
public:
    static constexpr float fpsUpdateInterval = 0.5f;  ///< real s

    bool isVisible = false;
    std::string toggleKey = "F12";
    Ref<WidgetGroup> canvasGroup;  ///< of the overlay, a child that is active only while it is shown
    Ref<Ostrel_DebugPanelUI> uiController;
    int activeTabIndex = 0;
    std::vector<Ref<Ostrel_DebugModule>> debugModules;  ///< all below it, in the order of the hierarchy
    Ref<Ostrel_DebugConsole> debugConsole;

    /// Samples of single frames, not averages.
    float CurrentFPS() const { return fps_; }
    float LowestFPS() const { return lowestFps_; }
    float HighestFPS() const { return highestFps_; }
    /// Milliseconds.
    static int CurrentPing();
    /// Each is null while there is none.
    static Ostrel_GameplayManager* GameplayManager();
    static Ostrel_Player* LocalPlayer();
    static Motra_CarController* CurrentVehicle();
    /// Null in free roam.
    static AOstrel_Mission* RunningMission();

    void SetVisibility(bool visible);
    void ToggleVisibility() { SetVisibility(!isVisible); }
    void SwitchTab(int tabIndex);
    void ToggleConsole();
    void SetConsoleVisibility(bool visible);

    /// By its index in the registry. In a room only the master may, and then everybody takes part.
    void StartMission(int missionIndex);
    void StartMissionLocally(AOstrel_Mission& mission);
    void CompleteCurrentMission() { EndMission(true, "Mission completed via debug panel"); }
    void FailCurrentMission() { EndMission(false, "Mission failed via debug panel"); }
    /// Does nothing in free roam.
    static void EndMission(bool success, const std::string& logLine);

    void JoinDebugRoom();
    void DisconnectNetwork();
    /// Drops a car that nobody drives from above the player.
    void SpawnVehicle(int vehicleIndex);
    void ResetVehiclePosition();
    /// Repairs the bodywork at full health; anything less changes nothing.
    void SetVehicleHealth(float health);
    void SetGameState(Ostrel_GameStates::GameState state);
    void AddMoney(int amount);
    void UnlockAllVehicles();

    void ListCalls(NetCalls& calls) override;

    FIELDS(isVisible, toggleKey, canvasGroup, uiController, activeTabIndex, debugModules, debugConsole, fps_,
           frameTime_, lowestFps_, highestFps_)

private:
    void OnEnable() override;
    void OnFrame() override;
    void DiscoverModules();
    void ShowOverlay(bool shown);
    void SampleFrameRate();

    void StartForRoom(int missionIndex, const AOstrel_Mission& mission);
    void RPC_StartMissionWithSpawns(int missionIndex, std::vector<int> actorNumbers, std::vector<int> spawnIndices);

    float fps_ = 0, lowestFps_ = 999, highestFps_ = 0;
    float frameTime_ = 0;  ///< s
    Ostrel_RefreshTimer fpsUpdateTimer_;
};
