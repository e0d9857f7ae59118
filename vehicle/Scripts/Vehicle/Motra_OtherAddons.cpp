/*
 * Files this hub with its vehicle, through which other modules reach the add-ons.
 */
#include "vehicle/Scripts/Vehicle/Motra_OtherAddons.h"

#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

void Motra_OtherAddons::FileInto(Motra_CarController& car) { car.OtherAddonsManager.Set(this); }
