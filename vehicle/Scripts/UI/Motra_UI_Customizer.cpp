/*
 * Keeps at most one customization page open by closing all eight before it shows the requested
 * one. Apart from that, it matches each tab to the managers of the current vehicle every frame, so
 * a change of vehicle needs no notice.
 */
#include "vehicle/Scripts/UI/Motra_UI_Customizer.h"

#include "engine/ui/Button.h"
#include "vehicle/Scripts/Vehicle/Motra_Customizer.h"

void Motra_UI_Customizer::OpenCustomizationPanel(SceneObject* activeMenu) {
    // Closing comes first, so a null menu simply leaves every page shut.
    CloseCustomizationPanels();
    if (activeMenu) activeMenu->SetActive(true);
}

void Motra_UI_Customizer::CloseCustomizationPanels() {
    for (SceneObject* panel : {paints, wheels, customization, upgrades, spoilers, sirens, decals, neons})
        if (panel) panel->SetActive(false);
}

void Motra_UI_Customizer::OnFrame() {
    const auto offer = [](Button* tab, auto manager) {
        // Find also gives null when there is no vehicle, which shuts off all the tabs.
        if (tab) tab->interactable = Find(manager) != nullptr;
    };
    offer(paintsButton, &Motra_Customizer::PaintManager);
    offer(wheelsButton, &Motra_Customizer::WheelManager);
    offer(customizationButton, &Motra_Customizer::CustomizationManager);
    offer(upgradesButton, &Motra_Customizer::UpgradeManager);
    offer(spoilersButton, &Motra_Customizer::SpoilerManager);
    offer(sirensButton, &Motra_Customizer::SirenManager);
    offer(decalsButton, &Motra_Customizer::DecalManager);
    offer(neonsButton, &Motra_Customizer::NeonManager);
}
