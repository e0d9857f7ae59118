#pragma once

#include "vehicle/Scripts/Upgrades/Motra_VehicleUpgrade_Projection.h"

/// One place for a decal on the body.
class Motra_VehicleUpgrade_Decal : public Motra_VehicleUpgrade_Projection {
    COMPONENT(Motra_VehicleUpgrade_Decal, Motra_VehicleUpgrade_Projection)
public:
    void SetDecal(Shared<Material> material) const { Project(std::move(material)); }
};
