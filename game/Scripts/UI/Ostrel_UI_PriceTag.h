#pragma once

#include "engine/ui/Label.h"
#include "game/Scripts/Base/AOstrel_Component.h"
#include "game/Scripts/Misc/Ostrel_CartItem.h"

/// The price on a button of the shop, and its way into the cart.
class Ostrel_UI_PriceTag : public AOstrel_Component {
    COMPONENT(Ostrel_UI_PriceTag, AOstrel_Component)
public:
    Ostrel_CartItem item;
    Ref<SceneObject> pricePanel;
    Ref<Label> priceText;

    /// Bind it to the button ahead of the widget that changes the vehicle: it must see the vehicle as it was.
    virtual void OnPointerClick() = 0;

    FIELDS(item, pricePanel, priceText)

protected:
    /// Without a price there is nothing left to buy.
    void ShowPrice(std::optional<int> price) const {
        if (pricePanel) pricePanel->SetActive(price.has_value());
        if (priceText) priceText->SetText(price ? "$" + std::to_string(*price) : "");
    }
};
