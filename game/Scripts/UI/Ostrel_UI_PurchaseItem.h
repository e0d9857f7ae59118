#pragma once

#include "game/Scripts/UI/Ostrel_UI_PriceTag.h"

/// Sells a part, which is bought once for all vehicles.
class Ostrel_UI_PurchaseItem : public Ostrel_UI_PriceTag {
    COMPONENT(Ostrel_UI_PurchaseItem, Ostrel_UI_PriceTag)
public:
    bool isPurchased = false;

    /// Brings the tag up to date, and gives `isPurchased`.
    bool CheckPurchase();
    void OnPointerClick() override;

    FIELDS(isPurchased)

private:
    void OnEnable() override { CheckPurchase(); }
};
