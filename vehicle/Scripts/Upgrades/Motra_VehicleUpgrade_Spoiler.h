#pragma once

#include "vehicle/Scripts/Base/Motra_Component.h"

class MeshRenderer;

/// One spoiler that a vehicle can show.
class Motra_VehicleUpgrade_Spoiler : public Motra_Component {
    COMPONENT(Motra_VehicleUpgrade_Spoiler, Motra_Component)
public:
    Ref<MeshRenderer> bodyRenderer;
    int index = -1;                  ///< the material that takes the body's paint; -1 is none
    Color ownColor = Colors::white;  ///< of that material, on an unpainted vehicle

    void UpdatePaint(Color newColor);
    /// For builders, once `index` is set: the first renderer below, and its colour.
    void ApplyDefaults();

    FIELDS(bodyRenderer, index, ownColor)
};
