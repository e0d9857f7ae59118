/*
 * Fills the main menu's widgets from the saved game and the garage, and hands most button presses
 * to the garage. Money and vehicle events, followed only while the component is enabled, redraw
 * the money text and the shown vehicle's bars, name and price. The cart works by a flag instead:
 * opening its panel sets the flag, and the next frame that finds the panel active rebuilds the
 * rows and clears it.
 */
#include "game/Scripts/UI/Ostrel_UI_MainMenuManager.h"

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Markup.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "game/Scripts/Managers/Ostrel_MainMenuManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Ostrel_Events.h"
#include "game/Scripts/Save/Ostrel_SaveGameManager.h"
#include "game/Scripts/Tutorial/Ostrel_TutorialManager.h"
#include "game/Scripts/UI/Ostrel_UI_CartItem.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "online/server/Nicknames.h"
#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_UpgradeManager.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Customizer.h"
#include "vehicle/Scripts/Vehicle/Motra_Engine.h"
#include "vehicle/Scripts/Vehicle/Motra_Stability.h"

namespace {

using Garage = Ostrel_MainMenuManager;
using Menu = Ostrel_UI_MainMenuManager;
using TutorialID = Ostrel_TutorialData::TutorialID;

// These three turn a vehicle's figure into a share of its bar. Torque of 200 gives (200 + 400) /
// 1200 = 0.5, and 800 fills the bar.
float EngineShare(float torque) { return (torque + 400) / 1200; }
float HandlingShare(float steerHelp) { return steerHelp / 0.3f; }
// The bar starts at 140 and is full at 360, so 250 gives 110 / 220 = 0.5.
float SpeedShare(float kmh) { return (kmh - 140) / 220; }

void SetFill(Image* bar, float share) {
    if (!bar) return;
    // A bar without a fill mode gets one, as the amount would have nothing to act on; a mode
    // already set is kept.
    if (bar->fill == Fill::None) bar->fill = Fill::Rightwards;
    bar->SetFillAmount(share);
}

void SetText(Label* label, std::string_view text) {
    if (label) label->SetText(text);
}

void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Args is deduced both from the member pointer and from the values, so the two must agree exactly:
// an int parameter needs an int argument. The operation must be a non-const member that returns
// void.
template <class... Args>
void Forward(void (Garage::*operation)(Args...), Args... args) {
    if (Garage* garage = Garage::Instance()) (garage->*operation)(args...);
}

}  // namespace

void Menu::OnCreate() {
    // The first run opens the welcome panel with the present name offered for editing; later runs
    // leave the field blank.
    const bool firstRun = Ostrel::IsFirstGameplay();
    SetShown(welcomePanel, firstRun);
    if (playerNameInputField) playerNameInputField->SetTextSilently(firstRun ? Ostrel::GetPlayerName() : "");
    SetPlayerNameText(Ostrel::GetPlayerName());
    ShowMoney();
    if (startInMultiplayerToggle) startInMultiplayerToggle->SetOn(Ostrel::GetPreferMultiplayer());
}

// Whatever is subscribed here must be dropped in OnDisable, or events would still reach a disabled
// menu.
void Menu::OnEnable() {
    Ostrel_Events::OnMoneyChanged.Subscribe(this, &Menu::ShowMoney);
    Ostrel_Events::OnVehicleChangedMM.Subscribe(this, &Menu::CheckCurrentVehicle);
}

void Menu::OnDisable() {
    Ostrel_Events::OnMoneyChanged.Unsubscribe(this);
    Ostrel_Events::OnVehicleChangedMM.Unsubscribe(this);
}

void Menu::OnFrame() {
    // The flag stays set until the panel is active and a garage exists, so several changes made
    // while the cart is closed cost one rebuild when it opens.
    if (!cartNeedsUpdate_ || !cartPanel || !cartPanel->IsActive() || !Garage::Instance()) return;
    RebuildCart(*Garage::Instance());
    cartNeedsUpdate_ = false;
}

void Menu::SelectVehicle() { Forward(&Garage::SelectVehicle); }
void Menu::NextVehicle() { Forward(&Garage::NextVehicle); }
void Menu::PreviousVehicle() { Forward(&Garage::PreviousVehicle); }
void Menu::EnableVehicle() { Forward(&Garage::EnableVehicle); }
void Menu::PurchaseVehicle() { Forward(&Garage::PurchaseVehicle); }
void Menu::SelectScene(int sceneIndex) { Forward(&Garage::SelectScene, sceneIndex); }
void Menu::StartScene() { Forward(&Garage::StartScene); }
void Menu::PurchaseCart() { Forward(&Garage::PurchaseCart); }
void Menu::ClearCart() { Forward(&Garage::ClearCart); }
void Menu::Testing_AddMoney() { Forward(&Garage::Testing_AddMoney); }
void Menu::Testing_UnlockAllCars() { Forward(&Garage::Testing_UnlockAllCars); }
void Menu::Testing_ResetSave() { Forward(&Garage::Testing_ResetSave); }

void Menu::DeletePlayerSaveData() { Ostrel::ResetGame(); }
void Menu::Quit() { World::Current().RequestQuit(); }

void Menu::ShowVehiclePurchaseTutorial() { Ostrel_TutorialManager::Request({TutorialID::Progression_VehiclePurchase}); }
void Menu::ShowCustomizationTutorial() { Ostrel_TutorialManager::Request({TutorialID::Progression_Customization}); }

// Hiding comes first because the wanted panel may itself be in the list and would be hidden again
// otherwise. A null panel closes all the listed ones.
void Menu::OpenPanel(SceneObject* panel) {
    for (SceneObject* other : panels) SetShown(other, false);
    SetShown(panel, true);
    if (panel == cartPanel) MarkCartDirty();
}

void Menu::SetPanelTitleText(const std::string& title) { SetText(panelTitleText, title); }
void Menu::SetPlayerNameText(const std::string& name) { SetText(playerNameText, name); }
void Menu::ShowMoney() { SetText(moneyText, fmt::format("$ {}", Ostrel::GetMoney())); }

// The warnings give the figure as it stands.
static_assert(Nicknames::kShortestName == 3);

// The field must not be null. A refused name returns early and changes nothing, so the welcome
// panel stays as it was.
void Menu::SetPlayerName(const TextField* inputField) {
    // The player reads their name as others will, in letters that the game draws.
    const std::string_view typed = inputField->GetText();
    if (!Nicknames::IsLongEnough(typed)) {
        // Typed long enough, but of letters that nobody would see: the player is told which, not that it is short.
        if (const std::vector<std::string> undrawn = Nicknames::Undrawn(typed); !undrawn.empty())
            return Ostrel_UI_Informer::Show("Name cannot be shown!",
                                            fmt::format("The game cannot draw the {} in it. Please use other letters.",
                                                        fmt::join(undrawn, " and ")));
        return Ostrel_UI_Informer::Show("Name too short!", "Player name must be at least 3 characters.");
    }
    // From here on the cleaned name is used, so the field, the save, the label and the greeting
    // all agree.
    const std::string name = Nicknames::Cleaned(typed);

    if (playerNameInputField) playerNameInputField->SetTextSilently(name);
    Ostrel::SetPlayerName(name);
    SetShown(welcomePanel, false);
    SetPlayerNameText(name);
    // The message can carry markup, so the name is escaped lest parts of it be taken for tags.
    Ostrel_UI_Informer::Show(fmt::format("Welcome {}!", Markup::Escape(name)));
}

void Menu::OnStartInMultiplayerToggleChanged(bool on) {
    Ostrel::SetPreferMultiplayer(on);
    Ostrel_UI_Informer::Show(on ? "Will start in Multiplayer mode" : "Will start in Singleplayer mode");
}

void Menu::CheckCurrentVehicle() {
    const Garage* garage = Garage::Instance();
    // ShowOffer dereferences the entry without a test of its own, so it is tested here.
    if (!garage || !garage->currentVehicle || !garage->ShownEntry()) return;
    ShowStats(*garage->currentVehicle);
    ShowUpgradedStats(*garage->currentVehicle);
    ShowOffer(*garage);
}

void Menu::ShowStats(const Motra_CarController& vehicle) {
    if (const Motra_Engine* engine = vehicle.Engine()) {
        SetFill(vehicleStats_Engine, EngineShare(engine->maximumTorqueAsNM));
        SetFill(vehicleStats_Speed, SpeedShare(engine->maximumSpeed));
    }
    if (const Motra_Stability* aids = vehicle.Stability())
        SetFill(vehicleStats_Handling, HandlingShare(aids->steerHelperStrength));
}

// Uses the same scales as ShowStats, so the two bars of a pair compare directly: torque of 200 now
// and 500 at the top level gives 0.5 and 0.75. Without an upgrade manager the bars are emptied,
// lest the last vehicle's values linger.
void Menu::ShowUpgradedStats(const Motra_CarController& vehicle) {
    const auto* upgrades = vehicle.Customizer() ? vehicle.Customizer()->UpgradeManager() : nullptr;
    SetFill(vehicleStats_Engine_Upgraded, upgrades ? EngineShare(upgrades->Engine().TopValue()) : 0);
    SetFill(vehicleStats_Handling_Upgraded, upgrades ? HandlingShare(upgrades->Handling().TopValue()) : 0);
    SetFill(vehicleStats_Speed_Upgraded, upgrades ? SpeedShare(upgrades->Speed().TopValue()) : 0);
}

void Menu::ShowOffer(const Garage& garage) {
    const Ostrel_PlayerVehicles::PlayerVehicle& entry = *garage.ShownEntry();
    // Ownership picks one of the two buttons, and an owned vehicle shows no price.
    const bool owned = Ostrel::IsOwnedVehicle(garage.selectedVehicleIndex);
    SetShown(selectVehicleButton, owned);
    SetShown(purchaseVehicleButton, !owned);
    SetText(vehicleNameText, entry.vehicle->Name());
    SetText(vehiclePriceText, owned ? "" : fmt::format("$ {}", entry.price));
}

void Menu::RebuildCart(const Garage& garage) {
    if (!cartItemsContent || !cartItemReference) return;
    // Turned off before it is copied, so that each copy starts inactive and appears only once its
    // item is set.
    cartItemReference->Object().SetActive(false);
    // The reference row may sit in the same container and is found by this search too, so it is
    // spared by comparison; without it the next rebuild would have nothing to copy.
    for (auto* row : cartItemsContent->GetAllInChildren<Ostrel_UI_CartItem>(Search::InactiveToo))
        if (row != cartItemReference) DestroyNow(&row->Object());
    for (const Ostrel_CartItem& item : garage.itemsInCart) {
        SceneObject& row = cartItemReference->Object().Clone({.parent = cartItemsContent});
        row.name = item.saveKey;
        // The component is there without a test, since the row is a copy of an object that carries
        // it.
        row.Get<Ostrel_UI_CartItem>()->SetItem(item);
        row.SetActive(true);
    }

    if (!purchaseCartButton) return;
    const int total = garage.CartTotal();
    // A total of 0, as for an empty cart, hides the button.
    purchaseCartButton->SetActive(total > 0);
    SetText(purchaseCartButton->GetInChildren<Label>(), fmt::format("Purchase For\n$ {}", total));
}
