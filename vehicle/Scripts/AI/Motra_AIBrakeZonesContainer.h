#pragma once

#include "vehicle/Scripts/AI/Motra_AIBrakeZone.h"

/// Holds a route's brake zones, and keeps them out of the way of rays.
class Motra_AIBrakeZonesContainer : public Motra_GenericComponent {
    COMPONENT(Motra_AIBrakeZonesContainer, Motra_GenericComponent)
public:
    std::vector<Ref<Motra_AIBrakeZone>> brakeZones;

    void GetAllBrakeZones() {
        const auto found = Object().GetAllInChildren<Motra_AIBrakeZone>(Search::InactiveToo);
        brakeZones.assign(found.begin(), found.end());
    }

    FIELDS(brakeZones)

private:
    void OnCreate() override {
        for (Motra_AIBrakeZone* zone : brakeZones)
            if (zone) zone->Object().SetLayer(Layers::kIgnoreRaycast);
    }
};
