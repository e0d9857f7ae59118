/*
 * Switches a marker's object off and, after the end of the frame, on again when its cooldown event
 * arrives, listening only while the manager is enabled.
 */
#include "game/Scripts/Managers/Ostrel_MarkerManager.h"

#include "game/Scripts/Markers/Ostrel_Marker_MultiplayerMission.h"
#include "game/Scripts/Ostrel_Events.h"

namespace {

Routine Refresh(Ref<SceneObject> marker) {
    marker->SetActive(false);
    co_await EndOfFrame();
    // The object may have been destroyed during the wait, so the reference is tested again.
    if (marker) marker->SetActive(true);
}

}  // namespace

void Ostrel_MarkerManager::GetAllMarkers() { Collect(allMultiplayerMissionMarkers); }

void Ostrel_MarkerManager::OnEnable() {
    Ostrel_Events::OnMarkerCooldownEnded.Subscribe(
        this, [this](Ostrel_Marker_MultiplayerMission& marker) { Start(Refresh(&marker.Object())); });
}

void Ostrel_MarkerManager::OnDisable() { Ostrel_Events::OnMarkerCooldownEnded.Unsubscribe(this); }
