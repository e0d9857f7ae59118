/*
 * Forwards a click to the customizer's Delete. With no vehicle, or one without a customizer, the
 * click does nothing.
 */
#pragma once

#include "vehicle/Scripts/UI/Motra_UI_CustomizationWidget.h"
#include "vehicle/Scripts/Vehicle/Motra_Customizer.h"

/// Takes everything off the vehicle.
class Motra_UI_DeleteCustomization : public Motra_UI_CustomizationWidget {
    COMPONENT(Motra_UI_DeleteCustomization, Motra_UI_CustomizationWidget)
public:
    void OnClick() {
        if (Motra_Customizer* customizer = PlayerCustomizer()) customizer->Delete();
    }
};
