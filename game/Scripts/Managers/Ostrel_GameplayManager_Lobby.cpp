/*
 * Opens the multiplayer panel for a player who prefers multiplayer, and turns the scene's
 * multiplayer markers on or off. StartInLobby raises isAutoStartingMultiplayer before it shows the
 * panel, and the panel's cancel callback acts only while that flag is still up. The markers follow
 * the game mode through a list that is filled by the first call that finds it empty.
 */
#include "engine/core/Text.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Missions/Ostrel_Marker_Multiplayer.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "game/Scripts/UI/Ostrel_UI_MultiplayerPanel.h"

void Ostrel_GameplayManager::StartInLobby() {
    Ostrel::DebugLog("Ostrel Gameplay Manager: Player prefers multiplayer, showing multiplayer panel...");
    isAutoStartingMultiplayer = true;
    Ostrel_UI_Informer::Show("Opening multiplayer options...");

    auto* panel = Scenes::Find<Ostrel_UI_MultiplayerPanel>(Search::InactiveToo);
    if (!panel || !panel->multiplayerConfirmPanel) {
        Ostrel::DebugLogError(
            "Ostrel Gameplay Manager: Multiplayer panel {} Falling back to singleplayer.",
            panel ? "found but not properly configured! Confirmation panel missing." : "not found in scene!");
        return FallbackToSingleplayer();
    }
    // The panel is opened and closed again later in the scene, when there is no start left to cancel.
    panel->OnAutoStartCancelled = [self = Ref(this)] {
        // The panel can hold this callback for longer than the manager lives, so the handle is
        // tested before the flag is read.
        if (self && self->isAutoStartingMultiplayer) self->OnMultiplayerAutoStartCancelled();
    };
    panel->ShowPanel(nullptr);
}

void Ostrel_GameplayManager::UpdateMultiplayerMarkers() { SetMultiplayerMarkersState(!Ostrel::IsMultiplayer()); }

void Ostrel_GameplayManager::SetMultiplayerMarkersState(bool state) {
    // The search takes in inactive markers, or those already hidden could not be shown again. In a
    // scene without markers the list stays empty and each call searches anew.
    if (multiplayerMarkers.empty())
        for (Ostrel_Marker_Multiplayer* marker : GetAllMultiplayerMarkers()) multiplayerMarkers.push_back(marker);
    for (const Ostrel_Marker_Multiplayer* marker : multiplayerMarkers) {
        if (!marker || marker->Object().IsActiveSelf() == state) continue;
        marker->Object().SetActive(state);
        Ostrel::DebugLog("Multiplayer marker '{}' set to: {}", marker->Object().name, Text::Of(state));
    }
}

std::vector<Ostrel_Marker_Multiplayer*> Ostrel_GameplayManager::GetAllMultiplayerMarkers() {
    return Scenes::FindAll<Ostrel_Marker_Multiplayer>(Search::InactiveToo);
}

int Ostrel_GameplayManager::GetActiveMultiplayerMarkerCount() const {
    // Reads the cached list only, so the count is 0 until SetMultiplayerMarkersState has filled
    // it.
    return std::ranges::count_if(multiplayerMarkers,
                                 [](const auto& marker) { return marker && marker->Object().IsActiveSelf(); });
}
