/*
 * Fills a cart row from an item, and hands the same item to the row's remove button so that the
 * two agree.
 */
#include "game/Scripts/UI/Ostrel_UI_CartItem.h"

#include "engine/ui/Label.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/UI/Ostrel_UI_RemoveItem.h"

void Ostrel_UI_CartItem::SetItem(const Ostrel_CartItem& newItem) {
    item = newItem;
    if (auto* remover = Object().GetInChildren<Ostrel_UI_RemoveItem>()) remover->item = item;

    if (itemNameText)
        itemNameText->SetText(item.itemName);
    else
        Ostrel::DebugLogWarning("itemNameText is null in Ostrel_UI_CartItem!");
    // A price of 250 reads "$ 250".
    if (priceText)
        priceText->SetText(fmt::format("$ {}", item.price));
    else
        Ostrel::DebugLogWarning("priceText is null in Ostrel_UI_CartItem!");
}
