/*
 * Runs the debug overlay: it finds the tabs, listens for the key, samples the frame rate and
 * carries out commands that act on the player, the car, the room or the game. Enabling it
 * initializes the tabs and then hides everything; from there the key toggles the overlay, and each
 * change of visibility or tab is passed on to the modules. Commands look up the manager, player or
 * car when they are called, and those that need one do nothing without it.
 */
#include "game/Scripts/Debug/Ostrel_DebugPanel.h"

#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/WidgetGroup.h"
#include "game/Data/Ostrel_PlayerVehicles.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Debug/Ostrel_DebugConsole.h"
#include "game/Scripts/Debug/Ostrel_DebugModule.h"
#include "game/Scripts/Debug/Ostrel_DebugPanelUI.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Managers/Ostrel_NetworkManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "online/client/Network.h"
#include "vehicle/Scripts/Motra.h"
#include "vehicle/Scripts/Others/Motra_Math.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

using Ostrel::DebugLog;

int Ostrel_DebugPanel::CurrentPing() { return Net().IsConnected() ? Net().PingMs() : 0; }

Ostrel_GameplayManager* Ostrel_DebugPanel::GameplayManager() { return Ostrel_GameplayManager::Instance(); }

Ostrel_Player* Ostrel_DebugPanel::LocalPlayer() { return GameplayManager() ? GameplayManager()->player : nullptr; }

Motra_CarController* Ostrel_DebugPanel::CurrentVehicle() {
    return LocalPlayer() ? LocalPlayer()->CarController() : nullptr;
}

// The overlay

void Ostrel_DebugPanel::OnEnable() {
    // Missing settings count as switched off. The overlay is hidden before the component disables
    // itself, since afterwards no key press would reach it to do so.
    if (const Ostrel_Settings* settings = Ostrel_Settings::Instance(); !settings || !settings->enableDebugPanel) {
        ShowOverlay(false);
        return SetEnabled(false);
    }
    DiscoverModules();
    SetVisibility(false);
    DebugLog("Debug Panel initialized");
}

void Ostrel_DebugPanel::OnFrame() {
    if (Input::KeyPressed(toggleKey)) ToggleVisibility();
    if (fpsUpdateTimer_.Tick(fpsUpdateInterval)) SampleFrameRate();
}

void Ostrel_DebugPanel::DiscoverModules() {
    // Tabs may sit on the hidden overlay, so inactive objects have to be searched too.
    const auto found = Object().GetAllInChildren<Ostrel_DebugModule>(Search::InactiveToo);
    debugModules.assign(found.begin(), found.end());
    // Modules are initialized before the buttons are made, because a button takes its caption from
    // moduleName.
    for (Ostrel_DebugModule* tab : found) tab->Initialize(*this);
    if (uiController) uiController->RefreshTabs();
}

void Ostrel_DebugPanel::SampleFrameRate() {
    frameTime_ = Clock::RealFrameTime();
    fps_ = SafeDivide(1, frameTime_);
    // A frame time of 0 must not become the low, which would then stay at 0 for good. A first
    // frame of 0.02 s makes both low and high 50.
    if (fps_ > 0) lowestFps_ = std::min(lowestFps_, fps_);
    highestFps_ = std::max(highestFps_, fps_);
}

void Ostrel_DebugPanel::ShowOverlay(bool shown) {
    isVisible = shown;
    if (!canvasGroup) return;
    // A panel that sits inside the group is hidden by SetShown alone. Otherwise the group's object
    // is switched as well, which also stops the components on it.
    canvasGroup->SetShown(shown);
    // Its own object has to stay on, to hear the key.
    if (!Object().IsUnder(canvasGroup->Object())) canvasGroup->Object().SetActive(shown);
}

void Ostrel_DebugPanel::SetVisibility(bool visible) {
    ShowOverlay(visible);
    for (Ostrel_DebugModule* tab : debugModules)
        if (tab) tab->OnVisibilityChanged(visible);
    DebugLog("Debug Panel visibility: {}", Text::Of(visible));
}

void Ostrel_DebugPanel::SwitchTab(int tabIndex) {
    if (tabIndex < 0 || tabIndex >= std::ssize(debugModules)) return;
    activeTabIndex = tabIndex;
    if (uiController) uiController->UpdateTabDisplay(tabIndex);
    // Every tab is told, not just the old and the new one, so selecting the same tab again
    // notifies them all again.
    for (int index = 0; index < std::ssize(debugModules); ++index)
        if (Ostrel_DebugModule* tab = debugModules[index]) tab->OnTabChanged(index == tabIndex);
}

void Ostrel_DebugPanel::ToggleConsole() {
    if (!debugConsole) return Ostrel::DebugLogWarning("Debug console reference not set in debug panel!");
    debugConsole->ToggleVisibility();
}

void Ostrel_DebugPanel::SetConsoleVisibility(bool visible) {
    if (debugConsole) debugConsole->SetVisibility(visible);
}

// Commands

void Ostrel_DebugPanel::JoinDebugRoom() {
    Ostrel_NetworkManager* network = Ostrel_NetworkManager::Instance();
    if (!network) return;
    network->JoinRoom("DebugRoom");
    DebugLog("Joining debug room");
}

void Ostrel_DebugPanel::DisconnectNetwork() {
    Ostrel_NetworkManager* network = Ostrel_NetworkManager::Instance();
    if (!network || !Net().IsConnected()) return;
    network->DisconnectFromService();
    DebugLog("Disconnected from network");
}

void Ostrel_DebugPanel::SpawnVehicle(int vehicleIndex) {
    constexpr Vec3 kAbove{0, 2, 0};
    const Ostrel_PlayerVehicles* catalogue = Ostrel_PlayerVehicles::Instance();
    if (!catalogue || vehicleIndex < 0 || vehicleIndex >= std::ssize(catalogue->playerVehicles)) return;
    if (Ostrel::IsMultiplayer())
        return DebugLog("Vehicle spawning in multiplayer requires reconnection with new vehicle");

    const Shared<Template>& vehicle = catalogue->playerVehicles[vehicleIndex].vehicle;
    const Ostrel_Player* player = LocalPlayer();
    // Two units above the player, so that the new car does not start inside the present one.
    // Without a player it goes to a default Pose.
    const Pose pose = player ? Pose{player->Object().Position() + kAbove, player->Object().Rotation()} : Pose();
    if (vehicle && Motra::SpawnMotra(*vehicle, pose.position, pose.rotation, false, false, true))
        DebugLog("Spawned vehicle: {}", vehicle->Name());
}

// Moves the car itself to the spawn point that the scene search returns, whereas the vehicle tab's
// button goes through the player's HardResetVehicle.
void Ostrel_DebugPanel::ResetVehiclePosition() {
    if (!CurrentVehicle()) return;
    if (const auto* spawn = Scenes::Find<Ostrel_SpawnPoint>())
        Motra::Transport(CurrentVehicle(), spawn->Object().Position(), spawn->Object().Rotation(), true);
    DebugLog("Vehicle position reset");
}

void Ostrel_DebugPanel::SetVehicleHealth(float health) {
    if (!CurrentVehicle()) return;
    if (health >= Ostrel_Player::kFullHealth) return Motra::Repair(*CurrentVehicle());
    DebugLog("Note: Motra damage system requires collisions to deform. Use repair button to restore.");
}

// Writes the field alone. Pausing the clock is a separate matter, which the overlay's pause button
// leaves to Ostrel::PauseGame.
void Ostrel_DebugPanel::SetGameState(Ostrel_GameStates::GameState state) {
    if (!GameplayManager()) return;
    GameplayManager()->gameState = state;
    DebugLog("Game state changed to: {}", EnumName(state));
}

void Ostrel_DebugPanel::AddMoney(int amount) {
    Ostrel::ChangeMoney(amount);
    DebugLog("Added money: {}", amount);
}

void Ostrel_DebugPanel::UnlockAllVehicles() {
    Ostrel::UnlockAllVehicles();
    DebugLog("All vehicles unlocked");
}
