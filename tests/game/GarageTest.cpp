/*
 * Works the main menu through simulated presses and checks the toast, the car's loadout, the money
 * and the stored preferences that result. The fixture names the player, then loads the menu; a
 * test that calls Open again sees what outlives a reload. Click clears old toasts, presses,
 * releases and lets game time pass for each target in turn. Logged errors fail a test at its end,
 * while warnings do not.
 */
#include "content/garage/Catalogue.h"
#include "engine/input/SimulatedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widgets.h"
#include "game/Scripts/Cameras/Ostrel_Camera_Orbit.h"
#include "game/Scripts/Managers/Ostrel_MainMenuManager.h"
#include "game/Scripts/Managers/Ostrel_SceneManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "game/Scripts/UI/Ostrel_UI_MainMenuManager.h"
#include "online/client/Network.h"
#include "tests/game/GameTest.h"
#include "vehicle/Data/Motra_ChangableWheels.h"
#include "vehicle/Scripts/Upgrades/Managers/Motra_UpgradeManagers.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Engine.h"

using namespace testing;

namespace {

/// The main menu of a player who has a name already.
class GarageTest : public GameTest {
protected:
    GarageTest() {
        // Comes before Open, so that the menu finds a named player and does not ask for a name
        // first.
        Ostrel::SetPlayerName("Ada");
        Open();
    }
    void TearDown() override { EXPECT_THAT(log.errors, IsEmpty()); }

    void Open() {
        Scenes::LoadNow(0);
        Advance(0.4);
        // Not required, because a later Open may find no such button.
        Click({"Skip all"}, false);
    }

    /// Each is a label, or a path under the menu's screens.
    void Click(std::initializer_list<std::string> targets, bool required = true) {
        for (const std::string& target : targets) {
            // A path that leads nowhere leaves this null, and the whole string is then tried as a
            // label, so a wrong path is reported in the same way as a wrong label.
            SceneObject* byPath =
                target.find('/') == target.npos ? nullptr : Scenes::FindByPath("Menu/Screens/" + target);
            const Result<Vec2> point = byPath ? Widgets::PressPoint(*byPath) : Widgets::PressPoint(target);
            if (!point && !required) continue;
            // A failed assertion leaves only Click: the remaining targets are not pressed, but the
            // test body goes on.
            ASSERT_TRUE(point) << point.Error();
            // Cleared before each press, so that a toast read after Click belongs to the last
            // target and not to an earlier one.
            Ostrel_UI_Informer::Instance()->ClearQueue();
            // Press and release fall in separate frames, so that the widgets see the button change
            // twice.
            for (const bool down : {true, false}) {
                // The pointer counts y from the opposite edge to the press point: on a screen 720
                // high, y = 100 is sent as 620.
                SimulatedInput::Pointer({(*point).x, Screen::Height() - (*point).y}, down);
                Frame();
            }
            Advance(0.35);
        }
    }

    static std::string Toast() { return Ostrel_UI_Informer::Instance()->infoText->GetText(); }
    static Ostrel_MainMenuManager& Garage() { return *Ostrel_MainMenuManager::Instance(); }
    // Looked up at each call, because browsing puts another car in place of the current one.
    static Motra_Customizer& Car() { return *Garage().currentVehicle->Customizer(); }
};

}  // namespace

// Each list of offers must be as long as the list of parts it is matched with, or one side would
// have entries without a partner. Paints and upgrades are held against plain numbers.
TEST_F(GarageTest, TheSceneIsSoundAndTheCatalogueMatchesTheCars) {
    EXPECT_THAT(Ostrel_SceneManager::Instance().CheckErrors(), IsEmpty());
    const Catalogue& offers = Catalogue::Get();
    for (const auto& [list, count] : {std::pair{&offers.wheels, Motra_ChangableWheels::Instance()->wheels.size()},
                                      {&offers.spoilers, Car().SpoilerManager()->spoilers.size()},
                                      {&offers.sirens, Car().SirenManager()->sirens.size()},
                                      {&offers.decals, Car().DecalManager()->decals.size()},
                                      {&offers.neons, Car().NeonManager()->neons.size()},
                                      {&offers.paints, 9},
                                      {&offers.upgrades, 4}})
        EXPECT_THAT(*list, AllOf(SizeIs(count), Each(testing::Field(&Catalogue::Offer::price, Gt(0)))));
}

// A name is as long as what the others will see of it, counted as a reader does: "张伟" is "zhāng wěi", and "é" is one
// letter however it is typed.
TEST_F(GarageTest, ANameNeedsThreeLettersAsTheOthersWillSeeIt) {
    // A function instead of a stored pointer, since the reset in choose may leave another menu in
    // place.
    const auto menu = [] { return Ostrel_UI_MainMenuManager::Instance(); };
    // Starts each name from an erased save. The text goes in as keystrokes, so it passes through
    // what the field does to typed input; that needs the focus first and a frame afterwards.
    const auto choose = [&](const std::string& name) {
        Ostrel::ResetGame();
        Frame();
        Advance(0.4);
        menu()->playerNameInputField->SetText("");
        menu()->playerNameInputField->Focus();
        SimulatedInput::Type(name);
        Frame();
        Click({"Continue"});
    };
    // A name typed long enough in what the game cannot draw is refused for that, by name, and not as too short.
    const std::string shortName = "Name too short!", undrawn = "Name cannot be shown!";
    for (const auto& [name, toast, why] : std::initializer_list<std::tuple<const char*, std::string, const char*>>{
             {"Zé", shortName, ""},
             {"   ", shortName, ""},
             {" Zé ", shortName, ""},
             {"ab", shortName, ""},
             {"a b", shortName, ""},
             {"李", shortName, ""},
             {"e\u0301x", shortName, ""},
             {"\ua188\ua320\ua259", undrawn, "Yi letters"},
             {"\U0001F600\U0001F697\U0001F6A8", undrawn, "emoji"},
             {"\U0001F469\u200D\U0001F469\u200D\U0001F467 \U0001F1EF\U0001F1F5 \ua188", undrawn,
              "emoji and Yi letters"},
             {"\U0001D573\U0001D58A\U0001D591\U0001D591\U0001D594", undrawn, "styled letters"},
         }) {
        SCOPED_TRACE(testing::PrintToString(name));
        choose(name);
        EXPECT_EQ(Toast(), toast);
        EXPECT_THAT(Ostrel_UI_Informer::Instance()->infoDescriptionText->PlainText(), HasSubstr(why));
        EXPECT_TRUE(menu()->welcomePanel->IsActive());
        // Goes past the menu straight to the save, which must refuse the same name and still count
        // the player as new.
        Ostrel::SetPlayerName(name);
        EXPECT_TRUE(Ostrel::IsFirstGameplay()) << "the save takes no name that the menu refuses";
    }
    // "<b>" is long enough with its three characters and must be shown as typed, not taken as
    // markup. The greeting is therefore compared as plain text.
    for (const auto& [typed, shown] : std::initializer_list<std::pair<const char*, const char*>>{
             {"张伟", "zh\u0101ng w\u011bi"}, {"민준", "minjun"}, {"ゆき", "yuki"}, {"Zoë", "Zoë"}, {"<b>", "<b>"}}) {
        SCOPED_TRACE(testing::PrintToString(typed));
        choose(typed);
        EXPECT_FALSE(menu()->welcomePanel->IsActive());
        EXPECT_EQ(Ostrel_UI_Informer::Instance()->infoText->PlainText(), fmt::format("Welcome {}!", shown));
        EXPECT_EQ(Ostrel::GetPlayerName(), shown);
    }
}

TEST_F(GarageTest, BrowsingWrapsAndOnlyAnOwnedCarCanBeChosen) {
    const auto& cars = Ostrel_PlayerVehicles::Instance()->playerVehicles;
    // Takes away whatever the save holds, so that the shortfall in the toast is the full price of
    // the car.
    Ostrel::ChangeMoney(-Ostrel::GetMoney());
    // The menu is expected to fall back to the first car for this index, which is why Previous
    // then wraps to the last one.
    Ostrel::SetVehicle(17);
    Open();
    Click({"Vehicles", "Vehicles/Browser/Previous", "Buy"});
    EXPECT_EQ(Toast(), fmt::format("{} more money needed to purchase this vehicle!", cars.back().price));
    Click({"Vehicles/Back"});
    EXPECT_EQ(Car().saveFileName, cars.front().vehicle->Name());

    // Leaves exactly the price of the second car, so that the purchase brings the money to 0.
    Ostrel::ChangeMoney(cars[1].price - Ostrel::GetMoney());
    Click({"Vehicles", "Vehicles/Browser/Next", "Buy"});
    Garage().PurchaseVehicle();
    EXPECT_EQ(Ostrel::GetMoney(), 0);
    EXPECT_EQ(Garage().GetVehicleIndex(), 0) << "buying does not select";
    Click({"Select"});
    EXPECT_EQ(Ostrel::GetVehicle(), 1);
    // Each car shown while browsing must go when the next one comes, or several would stand in the
    // scene.
    EXPECT_THAT(Scenes::FindAll<Motra_CarController>(), SizeIs(1));
    EXPECT_LT(Length(Garage().currentVehicle->Object().Position()), 0.05f);
}

TEST_F(GarageTest, NothingUnpaidIsStoredOrStaysOn) {
    // Torque and stored text are noted before the first click, to be compared once parts have been
    // tried on and taken off.
    const float torque = Garage().currentVehicle->Engine()->maximumTorqueAsNM;
    const std::string stock = Preferences::GetString("Hatchback");
    Click({"Customize", "Red", "Blue", "Upgrades", "Engine", "Engine", "Decals", "Flames", "Left", "Flames"});
    // Flames have index 1, Stripes index 0, and -1 is an empty place.
    EXPECT_THAT(Car().loadout.Decals(), ElementsAre(1, -1, 1, -1));
    Click({"Right", "Stripes"});
    EXPECT_THAT(Car().loadout.Decals(), ElementsAre(-1, -1, -1, 0)) << "the flames have left the cart";
    // This makes 2300: Blue has replaced Red, the two engine steps cost 750 each, and the decals
    // count once.
    EXPECT_EQ(Garage().CartTotal(), 400 + 1500 + 400);

    // Removing the upgrade from the cart must also undo its effect on the car, while the paint,
    // still in the cart, stays on.
    Click({"Shop/Cart/Items/Content/_UpgradeEngine/Remove", "None"});
    EXPECT_EQ(Garage().currentVehicle->Engine()->maximumTorqueAsNM, torque);
    EXPECT_EQ(Car().loadout.paint, Colors::blue);
    Click({"Upgrades", "$750", "Shop/Back"});
    EXPECT_EQ(Toast(), "Cart has unsaved items! Clear or purchase first.");

    // Leaves 1000 of the 10000, too little for the 400 of the paint and the 750 of the engine
    // step. The refused purchase must neither store anything nor take money.
    Ostrel::ChangeMoney(-9000);
    Click({"Shop/Cart/Purchase"});
    EXPECT_EQ(Toast(), "Not enough money to purchase the cart!");
    EXPECT_EQ(Preferences::GetString("Hatchback"), stock);
    Click({"Clear"});
    EXPECT_EQ(Car().loadout.paint, Motra_CustomizationLoadout::kUnpainted);
    EXPECT_EQ(Car().UpgradeManager()->EngineLevel(), 0);
    EXPECT_EQ(Ostrel::GetMoney(), 1000);
}

TEST_F(GarageTest, OnlyACarThatHasACustomizerIsSaidToBeSaved) {
    Garage().SaveCustomization();
    Frame();
    EXPECT_EQ(Toast(), "Customization saved!");

    Ostrel_UI_Informer& toast = *Ostrel_UI_Informer::Instance();
    toast.ClearQueue();
    // Removes the customizer alone and leaves the car, so the second save has a vehicle but
    // nothing to save from. It must warn in the log and show no toast; the queue was cleared so
    // that the first toast cannot be mistaken for one.
    DestroyNow(&Car());
    Garage().SaveCustomization();
    Frame();
    EXPECT_FALSE(toast.IsDisplaying() || toast.GetQueueCount());
    EXPECT_THAT(log.warnings, Contains(HasSubstr("Customizer couldn't found on this player vehicle")));
}

TEST_F(GarageTest, WhatIsOwnedIsFreeAndKeptOnLeavingTheShop) {
    Click({"Customize", "Red", "Upgrades", "Brakes", "Brakes", "Brakes", "Brakes", "Brakes", "Brakes"});
    Click({"Purchase For\n$ 2400", "Maxed"});
    // The press on "Maxed" after the purchase must not have put anything back in the cart.
    EXPECT_THAT(Garage().itemsInCart, IsEmpty());
    EXPECT_TRUE(Ostrel::IsUpgradePurchased("Hatchback_UpgradeBrake"));

    // White is paid for, Black is only tried on, and Red was bought earlier, so going back to it
    // is free and it is the paint that the reload brings back.
    Click({"Paint", "White", "Shop/Cart/Purchase", "Black", "Red", "Tuning"});
    // Tuning has no price: the slider's value is kept on leaving the shop without a purchase. The
    // press sets it by position, hence the tolerance of 500.
    Click({"Shop/Parts/Tuning/Suspension/SPRINGS/Rear", "Shop/Back"});
    Open();
    EXPECT_EQ(Ostrel::GetMoney(), 10000 - 2400 - 300);
    EXPECT_EQ(Car().loadout.paint, Colors::red);
    EXPECT_NEAR(Car().loadout.customizationData.suspensionSpringForceRear, 42500, 500);
}

TEST_F(GarageTest, TheCameraCirclesUntilItIsDraggedAndThenResumes) {
    const Ostrel_Camera_Orbit& orbit = *Scenes::Find<Ostrel_Camera_Orbit>();
    // Gives the signed change of yaw over that time, so that the camera's own circling is positive
    // and the drag below negative.
    const auto turnIn = [&](double seconds) {
        const float before = orbit.Object().Euler().y;
        Advance(seconds);
        return AngleDifference(before, orbit.Object().Euler().y);
    };
    Advance(1);
    EXPECT_NEAR(turnIn(1), orbit.orbitSpeed * orbit.xSpeed, 0.1f);

    // The pointer goes from (800, 200) to (650, 500), held down for steps 0 to 9 and let go at
    // step 10.
    for (int step = 0; step <= 10; ++step) {
        SimulatedInput::Pointer(Vec2(800, 200) + Vec2(-15, 30) * float(step), step < 10);
        Frame();
    }
    SimulatedInput::Wheel(50);
    // The turn goes on after the release. Pitch and distance have meanwhile run into their limits
    // and must stop there.
    EXPECT_LT(turnIn(1), -20);
    EXPECT_NEAR(orbit.Object().Euler().x, orbit.yMaxLimit, 0.1f);
    EXPECT_NEAR(orbit.distance, orbit.minDistance, 0.01f);
    EXPECT_NEAR(Camera::Main()->fieldOfView, orbit.focusedFOV, 0.1f);
    Advance(1);
    EXPECT_GT(turnIn(1), 0);
}

TEST_F(GarageTest, ACopyInARoomShowsWhatItIsSentAndStoresNothing) {
    Click({"Customize", "Red", "Spoilers", "Street", "Neon", "Ice"});
    // An index without a wheel, as another client could send it. The copy must take over the
    // loadout as it is and yet put on no wheel.
    Car().loadout.wheel = 99;
    JoinRoom();
    // Nobody here owns a vehicle that has no view.
    const auto copy = Resources::Load<Template>("Demo Vehicles/SUV")
                          ->Instantiate({.pose = Pose{kRight * 5.f}})
                          .GetInChildren<Motra_Customizer>();
    NetStream out, in;
    // Has to be a reference: the values are written by the call below and only then handed to the
    // reading stream.
    const NetValues& values = out.Begin(true);
    Car().OnSerializeNetView(out, {});
    in.Begin(false) = values;
    copy->OnSerializeNetView(in, {});
    Advance(0.1);

    EXPECT_FALSE(copy->loadout.HasChanges(&Car().loadout));
    EXPECT_EQ(copy->WheelManager()->wheelIndex, -1);
    EXPECT_EQ(copy->NeonManager()->index, 0);
    const Motra_VehicleUpgrade_Spoiler& spoiler = *copy->SpoilerManager()->spoilers.at(1);
    EXPECT_TRUE(spoiler.Object().IsActive());
    // The spoiler must take the paint of the body as well, not just appear.
    EXPECT_EQ(spoiler.bodyRenderer->materials.front()->color, Colors::red);
    EXPECT_FALSE(Preferences::Has(copy->saveFileName));
}
