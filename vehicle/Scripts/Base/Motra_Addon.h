#pragma once

#include "vehicle/Scripts/Base/Motra_Component.h"
#include "vehicle/Scripts/Vehicle/Motra_OtherAddons.h"

/// A module that hangs under the add-on hub. On a vehicle without a hub it switches itself off.
class Motra_Addon : public Motra_Component {
    COMPONENT(Motra_Addon, Motra_Component)
private:
    virtual void FileIntoHub(Motra_OtherAddons& hub) = 0;
    void FileInto(Motra_CarController& car) final;
};
