#pragma once

#include "engine/render/Decal.h"
#include "vehicle/Scripts/Base/Motra_Component.h"

/// An item that is a projected picture, on or above the object of its projector.
class Motra_VehicleUpgrade_Projection : public Motra_Component {
    COMPONENT(Motra_VehicleUpgrade_Projection, Motra_Component)
public:
    /// Null if there is none.
    Decal* Projector() const {
        return Cached(projector_, [this] { return Object().GetInChildren<Decal>(); });
    }

protected:
    void Project(Shared<Material> material) const {
        if (Decal* projector = Projector()) projector->material = std::move(material);
    }

private:
    mutable Ref<Decal> projector_;
};
