#pragma once

#include "game/Scripts/Base/Ostrel_Singleton.h"

class Ostrel_Marker_MultiplayerMission;

/// Holds the mission marker that the local player stands in, and confirms it on the mission key.
class Ostrel_MissionMarkerInputHandler : public Ostrel_Singleton<Ostrel_MissionMarkerInputHandler> {
    COMPONENT(Ostrel_MissionMarkerInputHandler, Ostrel_Singleton<Ostrel_MissionMarkerInputHandler>)
public:
    bool IsMarkerActive() const;
    void Interact();
    void OnEnteredMultiplayerMarker(Ostrel_Marker_MultiplayerMission& marker);
    void OnExitedMultiplayerMarker(const Ostrel_Marker_MultiplayerMission& marker);

    FIELDS(currentMultiplayerMarker_)

private:
    void OnFrame() override;

    Ref<Ostrel_Marker_MultiplayerMission> currentMultiplayerMarker_;
};
