/*
 * Files an add-on through its vehicle's hub, or disables it without one.
 */
#include "vehicle/Scripts/Base/Motra_Addon.h"

#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

void Motra_Addon::FileInto(Motra_CarController& car) {
    if (Motra_OtherAddons* hub = car.OtherAddonsManager())
        FileIntoHub(*hub);
    else
        SetEnabled(false);
}
