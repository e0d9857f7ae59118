#pragma once

#include "game/Scripts/Base/AOstrel_Component.h"
#include "game/Scripts/Misc/Ostrel_CartItem.h"

class Label;

/// A row of the cart. A remove button on or under it removes its item.
class Ostrel_UI_CartItem : public AOstrel_Component {
    COMPONENT(Ostrel_UI_CartItem, AOstrel_Component)
public:
    Ostrel_CartItem item;
    Ref<Label> itemNameText, priceText;

    void SetItem(const Ostrel_CartItem& newItem);

    FIELDS(item, itemNameText, priceText)
};
