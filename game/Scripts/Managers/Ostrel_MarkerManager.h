#pragma once

#include "game/Scripts/Base/AOstrel_Registry.h"

class Ostrel_Marker_MultiplayerMission;

/// Lists the scene's mission markers, and lets each start afresh when its cooldown ends.
class Ostrel_MarkerManager : public AOstrel_Registry {
    COMPONENT(Ostrel_MarkerManager, AOstrel_Registry)
public:
    static Ostrel_MarkerManager* Instance() { return FirstInScene<Ostrel_MarkerManager>(); }

    std::vector<Ref<Ostrel_Marker_MultiplayerMission>> allMultiplayerMissionMarkers;

    void GetAllMarkers();
    Errors CheckErrors() override { return ReportMissing(allMultiplayerMissionMarkers, "marker"); }

    FIELDS(allMultiplayerMissionMarkers)

private:
    void OnCreate() override { GetAllMarkers(); }
    void OnEnable() override;
    void OnDisable() override;
};
