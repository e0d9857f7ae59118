#pragma once

#include "vehicle/Scripts/Base/Motra_Component.h"

/// Marks one siren that a vehicle can show.
class Motra_VehicleUpgrade_Siren : public Motra_Component {
    COMPONENT(Motra_VehicleUpgrade_Siren, Motra_Component)
};
