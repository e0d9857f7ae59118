/*
 * Runs the garage: shows one vehicle at a time, sells vehicles, stores customization and starts
 * the gameplay scene. Browsing, buying and returning to the vehicle to drive all go through
 * EnableVehicle, which respawns whatever selectedVehicleIndex names and then raises the change
 * event. That index is only what is on show; SelectVehicle is what makes it the vehicle to drive,
 * and only if it is owned.
 */
#include "game/Scripts/Managers/Ostrel_MainMenuManager.h"

#include "engine/audio/SoundSource.h"
#include "engine/storage/Preferences.h"
#include "game/Scripts/Managers/Ostrel_MissingModule.h"
#include "game/Scripts/Missions/Ostrel_SpawnPoint.h"
#include "game/Scripts/Ostrel_Events.h"
#include "game/Scripts/Save/Ostrel_SaveData.h"
#include "game/Scripts/Tutorial/Ostrel_TutorialManager.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "game/Scripts/UI/Ostrel_UI_MainMenuManager.h"
#include "vehicle/Scripts/Motra.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Customizer.h"
#include "vehicle/Scripts/Vehicle/Motra_Lights.h"

namespace {

constexpr int kTestingMoney = 10000;

int VehicleCount() {
    const Ostrel_PlayerVehicles* list = Ostrel_PlayerVehicles::Instance();
    return list ? list->playerVehicles.size() : 0;
}

const Ostrel_PlayerVehicles::PlayerVehicle* EntryAt(int index) {
    // A missing list counts as zero vehicles, so the range check fails before the instance is
    // dereferenced. The pointer leads into the list itself and holds only while the list is not
    // resized.
    return index >= 0 && index < VehicleCount() ? &Ostrel_PlayerVehicles::Instance()->playerVehicles[index] : nullptr;
}

}  // namespace

void Ostrel_MainMenuManager::OnCreate() {
    Ostrel::ResumeGame();
    // Set before OnFirstFrame, whose EnableVehicle spawns by this index.
    selectedVehicleIndex = GetVehicleIndex();
}

void Ostrel_MainMenuManager::OnFirstFrame() {
    EnableVehicle();
    ShowProgressionTutorial();
}

// Returns 0 even when the list is empty, so callers still have to check the entry.
int Ostrel_MainMenuManager::GetVehicleIndex() { return EntryAt(Ostrel::GetVehicle()) ? Ostrel::GetVehicle() : 0; }

const Ostrel_PlayerVehicles::PlayerVehicle* Ostrel_MainMenuManager::ShownEntry() const {
    return EntryAt(selectedVehicleIndex);
}

void Ostrel_MainMenuManager::EnableVehicle() {
    SpawnVehicle(selectedVehicleIndex);
    if (!currentVehicle) return;
    Motra::RegisterPlayerVehicle(*currentVehicle, false, false);
    // The entry exists here, since SpawnVehicle puts up a vehicle only for an index that has one.
    // Vehicles with a price of 0 become owned simply by being shown.
    if (ShownEntry()->price < 1) Ostrel::UnlockVehicle(selectedVehicleIndex);
    Ostrel_Events::Event_OnVehicleChangedMM();
}

void Ostrel_MainMenuManager::SpawnVehicle(int index) {
    if (!spawnPoint) {
        Ostrel::DebugLogError(
            "Spawn point couldn't found, creating it at vector3 zero. Be sure to create a spawn point and assign it in "
            "the Ostrel_MainMenuManager!");
        spawnPoint = &Ostrel_SpawnPoint::CreateDefault();
    }
    // At once, or the two would collide.
    if (currentVehicle) DestroyNow(&currentVehicle->Object());
    // The cart belonged to the vehicle just removed, so it goes even if no new one can be spawned
    // below.
    EmptyCart();

    const Ostrel_PlayerVehicles::PlayerVehicle* entry = EntryAt(index);
    if (!entry || !entry->vehicle) return;
    const Pose pose = spawnPoint->Object().WorldPose();
    currentVehicle = Motra::SpawnMotra(*entry->vehicle, pose.position, pose.rotation, true, false, false);
    if (currentVehicle) DressVehicle();
}

void Ostrel_MainMenuManager::DressVehicle() {
    if (Motra_Lights* lights = currentVehicle->Lights())
        lights->lowBeamHeadlights = true;
    else
        Ostrel_MissingModule::WarnOfLights(currentVehicle->Object());

    Motra_Customizer* customizer = Customizer();
    if (!customizer) return;
    customizer->autoSave = false;  // what is only tried on must not be stored
    // A vehicle with nothing stored yet has its present state saved, so that a later Load finds
    // something to go back to.
    if (Preferences::Has(customizer->saveFileName))
        customizer->Load();
    else
        customizer->Save();
    customizer->Initialize();
}

void Ostrel_MainMenuManager::Browse(int step) {
    // Adding count keeps the left side from going negative, as C++ would then give a negative
    // remainder. With 5 vehicles, a step of -1 from 0 gives 4 % 5 = 4, and a step of 1 from 4
    // gives 10 % 5 = 0. An empty list skips the division by zero.
    if (const int count = VehicleCount()) selectedVehicleIndex = (selectedVehicleIndex + step + count) % count;
    EnableVehicle();
}

void Ostrel_MainMenuManager::ShowSelectedVehicle() {
    // The exchange yields the old index, so the vehicle is respawned only if another one was on
    // show. Otherwise it stays, together with its cart.
    if (std::exchange(selectedVehicleIndex, GetVehicleIndex()) != GetVehicleIndex()) EnableVehicle();
}

void Ostrel_MainMenuManager::SelectVehicle() {
    if (Ostrel::IsOwnedVehicle(selectedVehicleIndex)) Ostrel::SetVehicle(selectedVehicleIndex);
}

void Ostrel_MainMenuManager::PurchaseVehicle() {
    if (!ShownEntry() || Ostrel::IsOwnedVehicle(selectedVehicleIndex)) return;
    const int price = ShownEntry()->price;
    // Subtracts in 64 bits so the difference cannot overflow an int. A price of 12000 with 9500 in
    // hand leaves 2500 missing; with exactly 12000 the result is 0 and the purchase goes ahead.
    if (const int64_t missing = int64_t{price} - Ostrel::GetMoney(); missing > 0)
        return Deny(fmt::format("{} more money needed to purchase this vehicle!", missing),
                    "Complete missions to earn more money.");

    // The charge and the new ownership go to Ostrel::Buy in one call. The index is captured by
    // value, so the callback does not depend on this object.
    ChargeFor(price, [index = selectedVehicleIndex](Ostrel_SaveData& record) { record.AddOwnedVehicle(index); });
    Ostrel_UI_Informer::Show("New vehicle has been purchased!", "Vehicle added to your garage and ready to use.");
    EnableVehicle();
}

void Ostrel_MainMenuManager::Deny(std::string title, std::string description) const {
    if (deniedSound) deniedSound->Play();
    Ostrel_UI_Informer::Show(std::move(title), std::move(description));
}

void Ostrel_MainMenuManager::ChargeFor(int price, const std::function<void(Ostrel_SaveData&)>& recordPurchase) const {
    if (purchaseSound) purchaseSound->Play();
    Ostrel::Buy(price, recordPurchase);
}

void Ostrel_MainMenuManager::SelectScene(int sceneIndex) { Ostrel::SetScene(sceneIndex); }

void Ostrel_MainMenuManager::StartScene() {
    // Must come before the save, or parts that were tried on but not paid for would be stored with
    // the vehicle.
    if (!itemsInCart.empty()) ClearCart();
    SaveCustomization();
    Ostrel::StartGameplayScene();
}

Motra_Customizer* Ostrel_MainMenuManager::Customizer() const {
    // An empty showroom returns null without a warning; only a vehicle that lacks the component is
    // reported.
    if (!currentVehicle) return nullptr;
    Motra_Customizer* customizer = currentVehicle->Customizer();
    if (!customizer) Ostrel_MissingModule::WarnOfCustomizer(currentVehicle->Object());
    return customizer;
}

void Ostrel_MainMenuManager::SaveCustomization() {
    if (StoreCustomization())
        Ostrel_UI_Informer::Show("Customization saved!", "Your vehicle modifications have been applied.");
}

bool Ostrel_MainMenuManager::StoreCustomization() {
    const Motra_Customizer* customizer = Customizer();
    if (customizer) customizer->Save();
    return customizer != nullptr;
}

void Ostrel_MainMenuManager::LoadCustomization() {
    if (Motra_Customizer* customizer = Customizer()) customizer->Load();
}

void Ostrel_MainMenuManager::ApplyCustomization() {
    if (Motra_Customizer* customizer = Customizer()) customizer->Initialize();
}

Routine Ostrel_MainMenuManager::CheckCurrentVehicle() {
    co_await NextStep();
    // The menu is looked up after the wait, so one that went away in the meantime is not used.
    if (auto* menu = Ostrel_UI_MainMenuManager::Instance()) menu->CheckCurrentVehicle();
}

void Ostrel_MainMenuManager::ShowProgressionTutorial() {
    using enum Ostrel_TutorialData::TutorialID;
    Ostrel_TutorialManager::Request({Progression_Money, Progression_SaveSystem});
}

void Ostrel_MainMenuManager::Testing_AddMoney() { Ostrel::ChangeMoney(kTestingMoney); }
void Ostrel_MainMenuManager::Testing_UnlockAllCars() { Ostrel::UnlockAllVehicles(); }
void Ostrel_MainMenuManager::Testing_ResetSave() { Ostrel::ResetGame(); }

Ostrel_MainMenuManager::Errors Ostrel_MainMenuManager::CheckErrors() {
    // SpawnVehicle can make do with a default spawn point, but a missing one is still reported
    // here as a setup error.
    if (spawnPoint) return {};
    return {"Spawn Point is not assigned! Required for vehicle spawning in main menu."};
}
