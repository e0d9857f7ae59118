/*
 * Keeps one marker at a time, set on entering and cleared by the matching exit or by the frame
 * check. The confirm key reaches the marker only once that check has passed.
 */
#include "game/Scripts/Markers/Ostrel_MissionMarkerInputHandler.h"

#include "engine/input/Input.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Markers/Ostrel_Marker_MultiplayerMission.h"

bool Ostrel_MissionMarkerInputHandler::IsMarkerActive() const { return currentMultiplayerMarker_ != nullptr; }

void Ostrel_MissionMarkerInputHandler::Interact() {
    if (currentMultiplayerMarker_) currentMultiplayerMarker_->OnConfirmStartMission();
}

void Ostrel_MissionMarkerInputHandler::OnEnteredMultiplayerMarker(Ostrel_Marker_MultiplayerMission& marker) {
    currentMultiplayerMarker_ = &marker;
}

void Ostrel_MissionMarkerInputHandler::OnExitedMultiplayerMarker(const Ostrel_Marker_MultiplayerMission& marker) {
    // Where zones overlap, B may be entered before A is left. A's late exit must then not clear B.
    if (currentMultiplayerMarker_ == &marker) currentMultiplayerMarker_ = nullptr;
}

void Ostrel_MissionMarkerInputHandler::OnFrame() {
    if (!currentMultiplayerMarker_) return;
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    const Ostrel_Settings* settings = Ostrel_Settings::Instance();
    // A marker that no longer holds is dropped first, and the key is not read in that frame.
    if (!game || !game->player || game->OnMission() || !currentMultiplayerMarker_->IsPlayerInZone())
        currentMultiplayerMarker_ = nullptr;
    else if (settings && Input::KeyPressed(settings->missionConfirmKey))
        Interact();
}
