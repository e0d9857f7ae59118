#pragma once

#include "engine/render/Material.h"
#include "vehicle/Scripts/Base/Motra_Component.h"

/// Colours everything on one vehicle that is made of one material, which other vehicles share.
class Motra_VehicleUpgrade_Paint : public Motra_Component {
    COMPONENT(Motra_VehicleUpgrade_Paint, Motra_Component)
public:
    Shared<Material> paintMaterial;

    void UpdatePaint(Color newColor);
    /// Back to the material's own colour.
    void Restore();

    FIELDS(paintMaterial)

private:
    void CollectInstances();

    std::vector<Shared<Material>> instanceMaterials_;
};
