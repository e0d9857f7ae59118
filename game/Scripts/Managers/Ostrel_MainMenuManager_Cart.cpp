/*
 * Keeps the main menu's cart and the parts its items put on the car in step. When an item of some
 * type enters the cart, a copy of the loadout is kept under that type, so that taking the item out
 * can put the one part back. Buying saves the car as it stands, charges the total and records each
 * item; clearing loads the saved customization instead. Both end by emptying the cart and its kept
 * loadouts together, and changes to the cart are passed on to the menu's UI.
 */
#include <numeric>

#include "engine/storage/Preferences.h"
#include "game/Scripts/Managers/Ostrel_MainMenuManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Save/Ostrel_SaveData.h"
#include "game/Scripts/UI/Ostrel_UI_MainMenuManager.h"
#include "game/Scripts/UI/Ostrel_UI_PurchaseItem.h"
#include "game/Scripts/UI/Ostrel_UI_PurchaseUpgrade.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Customizer.h"

namespace {

using Type = Ostrel_CartItem::CartItemType;

// Copies the one part that the type stands for and leaves the rest of `to` alone. The kept
// loadouts are whole ones, so this is what lets other previews stay: if a spoiler went on after
// the paint's loadout was kept, undoing the paint does not take the spoiler off.
void CopyPart(Type type, const Motra_CustomizationLoadout& from, Motra_CustomizationLoadout& to) {
    switch (type) {
        case Type::Paint: to.paint = from.paint; break;
        case Type::Wheel: to.wheel = from.wheel; break;
        case Type::Spoiler: to.spoiler = from.spoiler; break;
        case Type::Siren: to.siren = from.siren; break;
        case Type::Decal: to.SetDecals(from.Decals()); break;
        case Type::Neon: to.neonIndex = from.neonIndex; break;
        case Type::UpgradeEngine: to.engineLevel = from.engineLevel; break;
        case Type::UpgradeHandling: to.handlingLevel = from.handlingLevel; break;
        case Type::UpgradeSpeed: to.speedLevel = from.speedLevel; break;
        case Type::UpgradeBrake: to.brakeLevel = from.brakeLevel; break;
    }
}

void MarkCartDirty() {
    if (auto* menu = Ostrel_UI_MainMenuManager::Instance()) menu->MarkCartDirty();
}

}  // namespace

// Picking an item that is already owned takes whatever the cart holds of its type out again, so
// that the player is not charged for that type.
void Ostrel_MainMenuManager::CheckItemPurchased(const Ostrel_CartItem& item) {
    if (Ostrel::IsItemPurchased(item.saveKey))
        RemoveItemFromCart(item);
    else
        AddItemToCart(item);
}

// An upgrade that could not be recorded at the purchase is turned away here, before it gets into
// the cart.
void Ostrel_MainMenuManager::CheckUpgradePurchased(const Ostrel_CartItem& item) {
    const Motra_Customizer* customizer = Customizer();
    if (!customizer || !CanRecordUpgrade(*customizer, item, "Cannot check")) return;
    AddItemToCart(item);
    Start(CheckCurrentVehicle());
}

// Upgrades are recorded under the save file name followed by the item's key, so an empty name
// would leave nothing of the vehicle in the record. `consequence` only starts the second sentence
// of the warning.
bool Ostrel_MainMenuManager::CanRecordUpgrade(const Motra_Customizer& customizer, const Ostrel_CartItem& item,
                                              std::string_view consequence) const {
    if (!customizer.saveFileName.empty()) return true;
    Ostrel::DebugLogWarning("Save file name for customizer is null or empty on vehicle {}. {} upgrade purchase for {}.",
                            currentVehicle->Object().name, consequence, EnumName(item.itemType));
    return false;
}

// Leaves one entry per type. With red paint in the cart, adding blue finds no equal key, so red is
// removed and the old paint put back before blue goes in. Adding an item with the same key
// replaces its entry, and with it the price, but does not touch the car.
void Ostrel_MainMenuManager::AddItemToCart(const Ostrel_CartItem& item) {
    // A further level of an upgrade, or a further place for a decal, leaves on what is on.
    const bool again =
        std::erase_if(itemsInCart, [&](const Ostrel_CartItem& entry) { return entry.saveKey == item.saveKey; });
    if (!again) RemoveItemFromCart(item);
    // Must follow the removal, so that the loadout kept is the one with the old part back on. For
    // a repeated key the first loadout stays, since `try_emplace` does not overwrite: after two
    // levels of an upgrade, removal goes back to the level before both.
    if (const Motra_Customizer* customizer = Customizer())
        beforePreview_.try_emplace(item.itemType, customizer->loadout);
    itemsInCart.push_back(item);
    MarkCartDirty();
}

// Goes by type and not by key, so the item passed need not be the one in the cart.
void Ostrel_MainMenuManager::RemoveItemFromCart(const Ostrel_CartItem& item) {
    const auto type = item.itemType;
    std::erase_if(itemsInCart, [type](const Ostrel_CartItem& entry) { return entry.itemType == type; });
    MarkCartDirty();

    // Taking the loadout out of the map makes the undo happen once. If none was kept for the type,
    // the car and the shop's buttons are left as they are.
    const auto before = beforePreview_.extract(type);
    Motra_Customizer* customizer = before ? Customizer() : nullptr;
    if (!customizer) return;
    CopyPart(type, before.mapped(), customizer->loadout);
    customizer->Initialize();
    RefreshShop();
}

int Ostrel_MainMenuManager::CartTotal() const {
    return std::accumulate(itemsInCart.begin(), itemsInCart.end(), 0,
                           [](int sum, const Ostrel_CartItem& item) { return sum + item.price; });
}

// Does not undo type by type: the kept loadouts are dropped, and the saved customization replaces
// all previews at once.
void Ostrel_MainMenuManager::ClearCart() {
    EmptyCart();
    LoadCustomization();
    ApplyCustomization();
    RefreshShop();
}

void Ostrel_MainMenuManager::PurchaseCart() {
    const int total = CartTotal();
    // Having exactly the total is enough. With a total of 1500 and 1200 in hand, 300 is missing
    // and the cart stays as it was. The subtraction is done in 64 bits so that it cannot overflow
    // an int.
    if (const int64_t missing = int64_t{total} - Ostrel::GetMoney(); missing > 0)
        return Deny("Not enough money to purchase the cart!",
                    fmt::format("Total cost: ${}. You need ${} more.", total, missing));

    // The parts on the car are kept in the preferences. They reach the disk before the money is taken, so that a kill
    // in between can only leave the player with parts not yet paid for.
    SaveCustomization();
    Preferences::Flush();
    // The callback reads `itemsInCart`, so the cart may be emptied only after this call.
    ChargeFor(total, [this](Ostrel_SaveData& record) {
        for (const Ostrel_CartItem& item : itemsInCart) RecordPurchase(item, record);
    });
    EmptyCart();
    RefreshShop();
}

// An upgrade belongs to one vehicle: the file name "Car1" and the key "Engine" give the record
// "Car1Engine". Other items are recorded under their key alone.
void Ostrel_MainMenuManager::RecordPurchase(const Ostrel_CartItem& item, Ostrel_SaveData& record) const {
    const Motra_Customizer* customizer = item.IsUpgrade() ? Customizer() : nullptr;
    if (!customizer)
        record.PurchaseItem(item.saveKey);
    else if (CanRecordUpgrade(*customizer, item, "Skipping"))
        record.PurchaseUpgrade(customizer->saveFileName + item.saveKey);
}

// The kept loadouts have to go with the items. If one stayed behind, the next new item of its type
// would first put an outdated part back on the car.
void Ostrel_MainMenuManager::EmptyCart() {
    itemsInCart.clear();
    beforePreview_.clear();
    MarkCartDirty();
}

// Inactive buttons are included, so that a panel that is closed now shows the right state when it
// opens.
void Ostrel_MainMenuManager::RefreshShop() {
    for (auto* button : Scenes::FindAll<Ostrel_UI_PurchaseItem>(Search::InactiveToo)) button->CheckPurchase();
    for (auto* button : Scenes::FindAll<Ostrel_UI_PurchaseUpgrade>(Search::InactiveToo)) button->Refresh();
    Start(CheckCurrentVehicle());
}
