#pragma once

#include "vehicle/Scripts/UI/Motra_UI_CustomizationWidget.h"

class Button;

/// Switches the pages of a customization screen, and shuts off the tabs that the vehicle has no manager for.
class Motra_UI_Customizer : public Motra_UI_CustomizationWidget {
    COMPONENT(Motra_UI_Customizer, Motra_UI_CustomizationWidget)
public:
    Ref<SceneObject> paints, wheels, customization, upgrades, spoilers, sirens, decals, neons;
    Ref<Button> paintsButton, wheelsButton, customizationButton, upgradesButton, spoilersButton, sirensButton,
        decalsButton, neonsButton;

    void OpenCustomizationPanel(SceneObject* activeMenu);
    void CloseCustomizationPanels();

    FIELDS(paints, wheels, customization, upgrades, spoilers, sirens, decals, neons, paintsButton, wheelsButton,
           customizationButton, upgradesButton, spoilersButton, sirensButton, decalsButton, neonsButton)

private:
    void OnFrame() override;
};
