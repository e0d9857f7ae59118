/*
 * Leaves the customization screen for the main menu, provided the cart is empty. OnClick stores
 * the customization before it opens the panel.
 */
#include "game/Scripts/UI/Ostrel_UI_CustomizationBackButton.h"

#include "game/Scripts/Managers/Ostrel_MainMenuManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "game/Scripts/UI/Ostrel_UI_MainMenuManager.h"

void Ostrel_UI_CustomizationBackButton::OnClick() {
    Ostrel_MainMenuManager* garage = Ostrel_MainMenuManager::Instance();
    if (!garage) return Ostrel::DebugLogWarning("Ostrel_MainMenuManager.Instance is null!");
    // This check comes before the store, so a refused click neither saves nor changes the panel.
    if (!garage->itemsInCart.empty())
        return Ostrel_UI_Informer::Show("Cart has unsaved items! Clear or purchase first.");

    garage->StoreCustomization();  // what cost nothing: tuning, and parts already owned
    if (auto* menu = Ostrel_UI_MainMenuManager::Instance()) {
        menu->OpenPanel(mainMenuPanel);
        menu->SetPanelTitleText("Main Menu");
    }
}
