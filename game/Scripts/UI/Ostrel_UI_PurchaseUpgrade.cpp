/*
 * Prices the next upgrade level from the number in the widget's label, so the label must be up to
 * date before a price is worked out. Refresh sees to that on enabling, and the tag is then
 * recomputed each frame.
 */
#include "game/Scripts/UI/Ostrel_UI_PurchaseUpgrade.h"

#include "engine/core/Text.h"
#include "game/Scripts/Managers/Ostrel_MainMenuManager.h"
#include "game/Scripts/Ostrel.h"
#include "vehicle/Scripts/UI/Motra_UI_Upgrade.h"

Motra_UI_Upgrade* Ostrel_UI_PurchaseUpgrade::Widget() const {
    return Cached(button_, [this] { return Object().Get<Motra_UI_Upgrade>(); });
}

void Ostrel_UI_PurchaseUpgrade::OnCreate() {
    // Kept apart because a click overwrites item.price; prices worked out from that would build on
    // one another.
    defaultPrice = item.price;
    if (!pricePanel) Ostrel::DebugLogWarning("pricePanel is null in Ostrel_UI_PurchaseUpgrade!");
    if (!priceText) Ostrel::DebugLogWarning("priceText is null in Ostrel_UI_PurchaseUpgrade!");
}

// A missing or unreadable label counts as level 0.
int Ostrel_UI_PurchaseUpgrade::UpgradeLevel() const {
    if (!Widget() || !Widget()->levelText) {
        Ostrel::DebugLogWarning("Button or levelText is null in UpgradeLevel getter!");
        return 0;
    }
    const std::string& text = Widget()->levelText->GetText();
    const std::optional<int> level = Text::ToInt(text);
    if (!level) Ostrel::DebugLogWarning("Failed to parse level text: {}", text);
    return level.value_or(0);
}

int Ostrel_UI_PurchaseUpgrade::UpgradePrice() const {
    // With a default price of 1000, level 0 costs 1000 * 1.5 * 1/6 = 250 and level 2 costs 750.
    return static_cast<int>(defaultPrice * 1.5f * Clamp01((UpgradeLevel() + 1) / 6.f));
}

bool Ostrel_UI_PurchaseUpgrade::CheckPurchase() {
    if (!Widget()) return false;
    isUpgraded = UpgradeLevel() >= maximumLevel;
    ShowPrice(isUpgraded ? std::nullopt : std::optional(UpgradePrice()));
    return isUpgraded;
}

void Ostrel_UI_PurchaseUpgrade::Refresh() {
    if (Widget()) Widget()->ShowLevel();
    CheckPurchase();
}

void Ostrel_UI_PurchaseUpgrade::OnPointerClick() {
    // CheckPurchase is true at the top level, where nothing is left to sell.
    if (!Widget() || !Widget()->IsRunning() || CheckPurchase()) return;
    item.price = UpgradePrice();
    if (auto* garage = Ostrel_MainMenuManager::Instance()) garage->CheckUpgradePurchased(item);
}
