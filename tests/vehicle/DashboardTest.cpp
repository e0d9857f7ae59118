/*
 * Drives the dashboard, the tilt control and the key rebinding menu through simulated input, and
 * checks what the display shows and what reaches the car. Settings, menu state and input events
 * all act through shared managers, so the order of steps matters.
 */
#include "content/dashboard/Dashboard.h"

#include <SDL2/SDL.h>

#include "engine/input/Input.h"
#include "tests/vehicle/CarWorld.h"
#include "vehicle/Scripts/Inputs/Motra_InputManager.h"
#include "vehicle/Scripts/Inputs/Motra_MobileInputs.h"
#include "vehicle/Scripts/UI/Motra_UIController.h"
#include "vehicle/Scripts/UI/Motra_UIManager.h"
#include "vehicle/Scripts/UI/Motra_UI_RebindInput.h"

namespace {

using DashboardTest = CarWorld;

TEST_F(DashboardTest, ShowsThePlayersCarAndHidesWithoutOne) {
    Motra_UIManager& hud = AddDashboard();
    Frame();
    EXPECT_FALSE(hud.dashboard->IsActive());

    Motra_CarController& car = Spawn();
    EXPECT_EQ(hud.gearText->GetText(), "1");
    EXPECT_LT(hud.headlights->color.a, 1);
    Tap("L");
    EXPECT_EQ(hud.headlights->color.a, 1);

    Settings().useMPH = true;
    Launch(car, 100);
    Steps(1);
    // 100 km/h is about 62 mph; the margin of 1 allows for rounding and lost speed.
    EXPECT_NEAR(std::stoi(hud.speedText->GetText()), 62, 1);
    EXPECT_EQ(hud.speedUnitText->GetText(), "MPH");

    Motra_InputManager::ToggleGear(Motra_Gearbox::TransmissionType::Manual);
    Frame();
    EXPECT_TRUE(hud.gearUp->IsActive());
    EXPECT_FALSE(hud.dnrp->IsActive());
}

TEST_F(DashboardTest, TiltSteersOnlyInItsOwnScheme) {
    Settings().mobileControllerEnabled = true;
    AddDashboard();
    Motra_CarController& car = Spawn();
    // A lean of 0.2 g gives a steering input of 0.2 * 2.5 = 0.5, but only once the gyro scheme is
    // chosen.
    SDL_Event leaning{.sensor = {.type = SDL_SENSORUPDATE, .data = {-0.2f * SDL_STANDARD_GRAVITY}}};
    Input::Handle(leaning);
    Advance(0.2);
    EXPECT_EQ(car.steerInput_P, 0);

    Motra::SetMobileController(Motra_Settings::MobileController::Gyro);
    Advance(0.2);
    EXPECT_NEAR(car.steerInput_P, 0.2 * 2.5, 0.05);

    Motra_MobileInputs& touch = *Motra_MobileInputs::Instance();
    for (Motra_UIController* arrow : {touch.left.Get(), touch.right.Get()}) DestroyNow(&arrow->Object());
    Advance(0.5);
    EXPECT_NEAR(car.steerInput_P, 0.2 * 2.5, 0.05) << "a layout without arrows must not add the tilt up";
}

TEST_F(DashboardTest, ClosingARowThatListensGivesItsActionBack) {
    Motra_UIManager& hud = AddDashboard();
    Motra_CarController& car = Spawn();
    Motra_InputManager::Options();
    hud.rebindInputsButton->onClick();
    Motra_UI_RebindInput& throttle = *hud.rebindInputs->GetInChildren<Motra_UI_RebindInput>();
    throttle.StartInteractiveRebind();
    // The second call closes the menu while the row still waits for a key. W must then drive the
    // car and not be taken as the new binding.
    Motra_InputManager::Options();

    Hold("W");
    Advance(0.2);
    EXPECT_EQ(car.throttleInput_P, 1);
    EXPECT_FALSE(throttle.rebindOverlay->IsActiveSelf());
}

}  // namespace
