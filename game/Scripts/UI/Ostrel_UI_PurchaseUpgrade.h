#pragma once

#include "game/Scripts/UI/Ostrel_UI_PriceTag.h"

class Motra_UI_Upgrade;

/// Sells the next level of the upgrade whose widget is on its object.
class Ostrel_UI_PurchaseUpgrade : public Ostrel_UI_PriceTag {
    COMPONENT(Ostrel_UI_PurchaseUpgrade, Ostrel_UI_PriceTag)
public:
    int defaultPrice = 0;  ///< the item's price on creation; the levels cost from a quarter to five quarters of it
    int maximumLevel = 5;
    bool isUpgraded = false;  ///< to the top

    /// As the widget shows it.
    int UpgradeLevel() const;
    int UpgradePrice() const;
    /// Brings the tag up to date, and gives `isUpgraded`.
    bool CheckPurchase();
    /// Has the widget read the level from the vehicle again.
    void Refresh();
    void OnPointerClick() override;

    FIELDS(defaultPrice, maximumLevel, isUpgraded)

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnFrame() override { CheckPurchase(); }
    Motra_UI_Upgrade* Widget() const;

    mutable Ref<Motra_UI_Upgrade> button_;
};
