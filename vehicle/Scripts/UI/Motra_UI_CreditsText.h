#pragma once

#include "engine/ui/Label.h"
#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Base/Motra_UIComponent.h"

/// Names the vehicle package, its version and its makers.
class Motra_UI_CreditsText : public Motra_UIComponent {
    COMPONENT(Motra_UI_CreditsText, Motra_UIComponent)
public:
    Ref<Label> text;  ///< by default its object's

    FIELDS(text)

private:
    void OnEnable() override {
        if (!text) text = Object().Get<Label>();
        if (text)
            text->SetText(fmt::format("Motra {}\nThe vehicles of Ostrel\nBy the Ostrel team", Motra_Version::version));
    }
};
