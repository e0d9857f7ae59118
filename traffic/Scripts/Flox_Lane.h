#pragma once

#include "engine/scene/Component.h"

class Flox_Waypoint;

/// A chain of waypoints, which are the object's children, and the kinds of vehicle that may enter it.
class Flox_Lane : public Component {
    COMPONENT(Flox_Lane, Component)
public:
    std::vector<Ref<Flox_Waypoint>> waypoints;
    int laneIndex = 0;
    bool supportedLight = true, supportedMedium = true, supportedHeavy = true;
    bool supportedSedan = true, supportedTaxi = true, supportedBus = true;
    bool supportedExotic = true, supportedVan = true, supportedPolice = true;

    /// Lists, names, turns and measures the waypoints anew. It leaves their links alone.
    void UpdateLane();

    FIELDS(waypoints, laneIndex, supportedLight, supportedMedium, supportedHeavy, supportedSedan, supportedTaxi,
           supportedBus, supportedExotic, supportedVan, supportedPolice)
};
