/*
 * Looks up by its save key whether the part is owned, sets the price tag accordingly, and hands
 * clicks to the garage.
 */
#include "game/Scripts/UI/Ostrel_UI_PurchaseItem.h"

#include "game/Scripts/Managers/Ostrel_MainMenuManager.h"
#include "game/Scripts/Ostrel.h"

bool Ostrel_UI_PurchaseItem::CheckPurchase() {
    isPurchased = Ostrel::IsItemPurchased(item.saveKey);
    ShowPrice(isPurchased ? std::nullopt : std::optional(item.price));
    return isPurchased;
}

void Ostrel_UI_PurchaseItem::OnPointerClick() {
    // Refreshes the tag only; an owned part is passed on too.
    CheckPurchase();
    if (auto* garage = Ostrel_MainMenuManager::Instance()) garage->CheckItemPurchased(item);
}
