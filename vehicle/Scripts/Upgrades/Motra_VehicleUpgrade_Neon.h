#pragma once

#include "vehicle/Scripts/Upgrades/Motra_VehicleUpgrade_Projection.h"

/// The glow on the ground under the body.
class Motra_VehicleUpgrade_Neon : public Motra_VehicleUpgrade_Projection {
    COMPONENT(Motra_VehicleUpgrade_Neon, Motra_VehicleUpgrade_Projection)
public:
    void SetNeonMaterial(Shared<Material> material) const { Project(std::move(material)); }
};
