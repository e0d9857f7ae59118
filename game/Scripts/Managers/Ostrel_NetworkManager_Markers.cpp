/*
 * Shares which players stand in which mission marker through a player property that holds a
 * comma-separated list of marker view ids. Entering or leaving a marker rewrites the local
 * player's list in PublishPresence and goes no further. UpdateOccupancy later turns a player's
 * list into entries of markerPlayerTracking_, from marker to actors, and raises
 * OnMarkerPlayerCountChanged. So a count moves when the property change is handled, not when a
 * player is registered.
 */
#include <fmt/ranges.h>

#include "engine/core/Text.h"
#include "game/Scripts/Managers/Ostrel_NetworkManager.h"
#include "online/client/Network.h"

// Pieces that are no number are dropped and repeats fall together: "12,x,12,7" gives {7, 12}. A
// player without the property gives an empty set.
std::set<int> Ostrel_NetworkManager::GetPlayerMarkers(const NetPlayer& player) {
    const std::string list = player.properties.Get<std::string>(PLAYER_MARKERS_PROPERTY).value_or("");
    std::set<int> markers;
    for (std::string_view piece : Text::Split(list, ','))
        if (const auto marker = Text::ToInt(piece)) markers.insert(*marker);
    return markers;
}

std::set<int> Ostrel_NetworkManager::GetPlayersInMarker(int markerViewID) const {
    const auto found = markerPlayerTracking_.find(markerViewID);
    return found == markerPlayerTracking_.end() ? std::set<int>() : found->second;
}

void Ostrel_NetworkManager::RegisterPlayerInMarker(int markerViewID, int actorNumber) {
    PublishPresence(markerViewID, actorNumber, true);
}

void Ostrel_NetworkManager::UnregisterPlayerInMarker(int markerViewID, int actorNumber) {
    PublishPresence(markerViewID, actorNumber, false);
}

void Ostrel_NetworkManager::ClearMarkerTracking(int markerViewID) {
    UnregisterPlayerInMarker(markerViewID, Net().LocalActor());
}

void Ostrel_NetworkManager::PublishPresence(int markerViewID, int actorNumber, bool inside) {
    // A client writes its own list and no other, so a call for another actor ends here without a
    // message.
    if (!IsMultiplayer() || !InRoom() || actorNumber != Net().LocalActor()) return;
    std::set<int> markers = GetPlayerMarkers(Net().LocalPlayer());
    // Both branches tell whether the set really changed, so entering the same marker twice sends
    // nothing the second time.
    const bool changed = inside ? markers.insert(markerViewID).second : markers.erase(markerViewID) > 0;
    if (changed) Net().SetPlayerProperties({{PLAYER_MARKERS_PROPERTY, fmt::format("{}", fmt::join(markers, ","))}});
}

// Compares the player's whole new list with the map. If marker 5 holds actors {1, 2} and actor 1
// now lists just 7, the result is 5 with count 1 and 7 with count 1.
void Ostrel_NetworkManager::UpdateOccupancy(int actorNumber, const std::set<int>& markers) {
    std::vector<std::pair<int, int>> newCounts;
    for (auto& [marker, actors] : markerPlayerTracking_)
        if (!markers.contains(marker) && actors.erase(actorNumber)) newCounts.emplace_back(marker, actors.size());
    // Emptied entries go after the loop, as erasing inside it would break its iterator. Their
    // count of 0 is already in newCounts.
    std::erase_if(markerPlayerTracking_, [](const auto& entry) { return entry.second.empty(); });
    for (int marker : markers)
        if (std::set<int>& actors = markerPlayerTracking_[marker]; actors.insert(actorNumber).second)
            newCounts.emplace_back(marker, actors.size());

    // Listeners hear of it once the map is settled, so one that calls GetPlayersInMarker sees the
    // final state. The loop walks a local list, so a listener may also cause the map to change.
    for (const auto& [marker, count] : newCounts) OnMarkerPlayerCountChanged(marker, count);
}
