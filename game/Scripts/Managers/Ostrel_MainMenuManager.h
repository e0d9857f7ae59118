#pragma once

#include "game/Data/Ostrel_PlayerVehicles.h"
#include "game/Scripts/Base/AOstrel_Manager.h"
#include "game/Scripts/Base/IOstrel_CheckEditorError.h"
#include "game/Scripts/Misc/Ostrel_CartItem.h"
#include "vehicle/Scripts/Customization/Motra_CustomizationLoadout.h"

class Motra_CarController;
class Motra_Customizer;
class Ostrel_SpawnPoint;
class SoundSource;
struct Ostrel_SaveData;

/// The garage: shows and sells vehicles, and keeps the cart of what is being tried on the one in the showroom.
class Ostrel_MainMenuManager : public AOstrel_Manager, public IOstrel_CheckEditorError {
    COMPONENT(Ostrel_MainMenuManager, AOstrel_Manager)
public:
    static Ostrel_MainMenuManager* Instance() { return FirstInScene<Self>(); }

    Ref<Ostrel_SpawnPoint> spawnPoint;
    Ref<Motra_CarController> currentVehicle;
    int selectedVehicleIndex = 0;              ///< of the one that is shown, which may not be the one to drive
    std::vector<Ostrel_CartItem> itemsInCart;  ///< at most one of each type
    Ref<SoundSource> purchaseSound, deniedSound;

    /// The one to drive; the first if the stored index names none.
    static int GetVehicleIndex();
    /// Null while the list is empty.
    const Ostrel_PlayerVehicles::PlayerVehicle* ShownEntry() const;
    void EnableVehicle();
    void SpawnVehicle(int index);
    void NextVehicle() { Browse(1); }
    void PreviousVehicle() { Browse(-1); }
    /// Goes back to the one to drive.
    void ShowSelectedVehicle();
    void SelectVehicle();
    void PurchaseVehicle();

    void SelectScene(int sceneIndex);
    void StartScene();

    void SaveCustomization();
    /// The same without the toast. False if the vehicle has no customizer.
    bool StoreCustomization();
    void LoadCustomization();
    void ApplyCustomization();

    /// A shop button calls one of these two before it changes the vehicle.
    void CheckItemPurchased(const Ostrel_CartItem& item);
    void CheckUpgradePurchased(const Ostrel_CartItem& item);
    /// An item that leaves the cart unpaid, also for another of its type, comes off the vehicle.
    void AddItemToCart(const Ostrel_CartItem& item);
    void RemoveItemFromCart(const Ostrel_CartItem& item);
    int CartTotal() const;
    void ClearCart();
    void PurchaseCart();

    Routine CheckCurrentVehicle();
    void ShowProgressionTutorial();
    void Testing_AddMoney();
    void Testing_UnlockAllCars();
    void Testing_ResetSave();
    Errors CheckErrors() override;

    FIELDS(spawnPoint, currentVehicle, selectedVehicleIndex, itemsInCart, purchaseSound, deniedSound)

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void Browse(int step);
    void DressVehicle();
    /// Null, with a warning, if the vehicle has none.
    Motra_Customizer* Customizer() const;
    bool CanRecordUpgrade(const Motra_Customizer& customizer, const Ostrel_CartItem& item,
                          std::string_view consequence) const;
    void RecordPurchase(const Ostrel_CartItem& item, Ostrel_SaveData& record) const;
    void EmptyCart();
    void RefreshShop();
    void Deny(std::string title, std::string description) const;
    void ChargeFor(int price, const std::function<void(Ostrel_SaveData&)>& recordPurchase) const;

    /// For each type in the cart, the loadout as it was before the first of that type was tried on.
    std::map<Ostrel_CartItem::CartItemType, Motra_CustomizationLoadout> beforePreview_;
};
