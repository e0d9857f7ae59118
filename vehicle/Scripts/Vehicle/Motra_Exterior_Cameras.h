/*
 * Files itself with the vehicle's add-ons and searches for the hood and wheel cameras anew at each
 * call, inactive ones included, so there is no stored pointer to keep up to date.
 */
#pragma once

#include "vehicle/Scripts/Base/Motra_Addon.h"
#include "vehicle/Scripts/Vehicle/Motra_HoodCamera.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCamera.h"

/// Holds a vehicle's camera anchors.
class Motra_Exterior_Cameras : public Motra_Addon {
    COMPONENT(Motra_Exterior_Cameras, Motra_Addon)
public:
    Motra_HoodCamera* HoodCamera() const { return Object().GetInChildren<Motra_HoodCamera>(Search::InactiveToo); }
    Motra_WheelCamera* WheelCamera() const { return Object().GetInChildren<Motra_WheelCamera>(Search::InactiveToo); }

private:
    void FileIntoHub(Motra_OtherAddons& hub) override { hub.ExteriorCameras.Set(this); }
};
