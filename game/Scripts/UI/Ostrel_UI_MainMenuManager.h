#pragma once

#include "game/Scripts/Base/AOstrel_Manager.h"

class Image;
class Label;
class Motra_CarController;
class Ostrel_MainMenuManager;
class Ostrel_UI_CartItem;
class TextField;
class Toggle;

/// Runs the main menu's screens, and passes its buttons on to the garage.
class Ostrel_UI_MainMenuManager : public AOstrel_Manager {
    COMPONENT(Ostrel_UI_MainMenuManager, AOstrel_Manager)
public:
    static Ostrel_UI_MainMenuManager* Instance() { return FirstInScene<Self>(); }

    std::vector<Ref<SceneObject>> panels;  ///< one shows at a time
    Ref<SceneObject> welcomePanel;
    Ref<Label> playerNameText, panelTitleText, moneyText, vehicleNameText, vehiclePriceText;
    Ref<SceneObject> selectVehicleButton, purchaseVehicleButton;
    Ref<SceneObject> purchaseCartButton;  ///< its first label shows the total
    Ref<Image> vehicleStats_Engine, vehicleStats_Handling, vehicleStats_Speed;
    Ref<TextField> playerNameInputField;
    Ref<Toggle> startInMultiplayerToggle;
    /// Behind the others: what the top level would give.
    Ref<Image> vehicleStats_Engine_Upgraded, vehicleStats_Handling_Upgraded, vehicleStats_Speed_Upgraded;
    Ref<SceneObject> cartPanel, cartItemsContent;
    Ref<Ostrel_UI_CartItem> cartItemReference;  ///< the inactive row that the others are copies of

    // These do nothing without a garage.
    void SelectVehicle();
    void NextVehicle();
    void PreviousVehicle();
    void EnableVehicle();
    void PurchaseVehicle();
    void SelectScene(int sceneIndex);
    void StartScene();
    void PurchaseCart();
    void ClearCart();
    void Testing_AddMoney();
    void Testing_UnlockAllCars();
    void Testing_ResetSave();

    void DeletePlayerSaveData();
    void Quit();

    void OpenPanel(SceneObject* panel);
    void SetPanelTitleText(const std::string& title);
    void SetPlayerNameText(const std::string& name);
    void SetPlayerName(const TextField* inputField);
    void OnStartInMultiplayerToggleChanged(bool on);
    /// The list is built again when the cart is next seen.
    void MarkCartDirty() { cartNeedsUpdate_ = true; }
    /// Shows the name, bars and price of the vehicle in the showroom.
    void CheckCurrentVehicle();
    void ShowVehiclePurchaseTutorial();
    void ShowCustomizationTutorial();

    FIELDS(panels, welcomePanel, playerNameText, panelTitleText, moneyText, vehicleNameText, vehiclePriceText,
           selectVehicleButton, purchaseVehicleButton, purchaseCartButton, vehicleStats_Engine, vehicleStats_Handling,
           vehicleStats_Speed, playerNameInputField, startInMultiplayerToggle, vehicleStats_Engine_Upgraded,
           vehicleStats_Handling_Upgraded, vehicleStats_Speed_Upgraded, cartPanel, cartItemsContent, cartItemReference,
           cartNeedsUpdate_)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void ShowMoney();
    void ShowStats(const Motra_CarController& vehicle);
    void ShowUpgradedStats(const Motra_CarController& vehicle);
    void ShowOffer(const Ostrel_MainMenuManager& garage);
    void RebuildCart(const Ostrel_MainMenuManager& garage);

    bool cartNeedsUpdate_ = true;
};
