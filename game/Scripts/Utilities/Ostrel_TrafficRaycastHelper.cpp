/*
 * Takes the markers' layer out of the ray mask of traffic cars as they spawn. Initialize finds the
 * layer and subscribes to the spawn event, and Cleanup undoes both. The state lives in one shared
 * Helper, whose known layer doubles as the sign that it is subscribed.
 */
#include "game/Scripts/Utilities/Ostrel_TrafficRaycastHelper.h"

#include "engine/core/Services.h"
#include "game/Scripts/Managers/Ostrel_MarkerManager.h"
#include "game/Scripts/Markers/Ostrel_Marker_MultiplayerMission.h"
#include "game/Scripts/Ostrel.h"
#include "traffic/Scripts/Flox_CarController.h"

namespace {

struct Helper : Tracked {
    std::optional<int> markerLayer;  ///< known while it is initialized

    void OnTrafficVehicleSpawned(Flox_CarController* vehicle) const {
        // The layer is read unchecked: Initialize subscribes only once it is known, and Cleanup
        // unsubscribes before clearing it.
        if (vehicle)
            vehicle->raycastLayermask = vehicle->raycastLayermask.Without(*markerLayer);
        else
            Ostrel::DebugLogWarning("Ostrel Traffic Raycast Helper: Spawned traffic vehicle is null.");
    }
};

std::optional<int> GetMarkerLayer() {
    const Ostrel_MarkerManager* registry = Ostrel_MarkerManager::Instance();
    if (!registry) {
        Ostrel::DebugLogWarning("Ostrel Traffic Raycast Helper: Ostrel_MarkerManager.Instance is null.");
        return {};
    }
    // The first marker that is not null speaks for the rest, so they must share one layer.
    for (const Ostrel_Marker_MultiplayerMission* marker : registry->allMultiplayerMissionMarkers)
        if (marker) return marker->Object().Layer();

    if (registry->allMultiplayerMissionMarkers.empty())
        Ostrel::DebugLogWarning("Ostrel Traffic Raycast Helper: allMultiplayerMissionMarkers list is empty.");
    else
        Ostrel::DebugLogWarning("Ostrel Traffic Raycast Helper: All markers in the list are null.");
    return {};
}

}  // namespace

namespace Ostrel_TrafficRaycastHelper {

void Initialize() {
    Helper& helper = Service<Helper>();
    // Keeps a second call from subscribing twice. If no layer was found, a later call tries again.
    if (helper.markerLayer) return;
    helper.markerLayer = GetMarkerLayer();
    if (helper.markerLayer) Flox_CarController::OnTrafficSpawned.Subscribe(&helper, &Helper::OnTrafficVehicleSpawned);
}

void Cleanup() {
    Helper& helper = Service<Helper>();
    Flox_CarController::OnTrafficSpawned.Unsubscribe(&helper);
    helper.markerLayer.reset();
}

}  // namespace Ostrel_TrafficRaycastHelper
