#pragma once

#include "vehicle/Scripts/Base/Motra_UIComponent.h"

class Motra_Customizer;

/// A widget that works on the player's vehicle, and does nothing if that lacks the manager it needs.
class Motra_UI_CustomizationWidget : public Motra_UIComponent {
    COMPONENT(Motra_UI_CustomizationWidget, Motra_UIComponent)
public:
    /// Null without a vehicle, too.
    static Motra_Customizer* PlayerCustomizer();

protected:
    template <class Manager>
    static Manager* Find(Manager* (Motra_Customizer::*manager)() const) {
        const Motra_Customizer* customizer = PlayerCustomizer();
        return customizer ? (customizer->*manager)() : nullptr;
    }
};
