/*
 * Checks how key presses and outside samples become a car's inputs. Values pass from the input
 * manager's sample to a car's input module and on to the controller fields ending in _P, and an
 * override can take over at the manager or at the car. Switches such as TCS travel as events
 * instead. Tests hold or tap keys, run a step or a frame, and read the result at one of these
 * stages.
 */
#include "tests/vehicle/CarWorld.h"
#include "vehicle/Data/Motra_InputActions.h"
#include "vehicle/Scripts/Event/Motra_Events.h"
#include "vehicle/Scripts/Inputs/Motra_InputManager.h"
#include "vehicle/Scripts/Vehicle/Motra_Input.h"

using testing::ElementsAre;

namespace {

using DriverInput = CarWorld;
using Manager = Motra_InputManager;

TEST_F(DriverInput, AnOutsideDriverTakesOverThroughItsOwnSample) {
    Motra_CarController& car = Spawn();
    Motra_Input& input = *car.Inputs();
    const auto sample = std::make_shared<Motra_Inputs>();
    // The sample is shared and is filled only after this call, so the car reads it live. The held
    // W must not get through meanwhile.
    input.OverrideInputs(sample);
    Hold("W");
    *sample = {.throttleInput = 0.04f, .steerInput = -1, .handbrakeInput = 0.525f};
    Steps(2);
    // 0.04 lies within the dead zone of 0.05 and becomes 0. The rest is stretched to the full
    // range: (0.525 - 0.05) / 0.95 = 0.5 for the handbrake.
    EXPECT_EQ(car.throttleInput_P, 0);
    EXPECT_NEAR(car.steerInput_P, -1, 1e-3);
    EXPECT_NEAR(car.handbrakeInput_P, 0.5f, 1e-5);

    input.DisableOverrideInputs();
    Steps(2);
    EXPECT_EQ(car.throttleInput_P, 1);
    Motra::SetExternalControl(&car, true);
    Steps(2);
    EXPECT_EQ(car.throttleInput_P, 0);
}

TEST_F(DriverInput, SwitchesWorkOnlyThePlayersCarAndCanExplainThemselves) {
    std::vector<std::string> texts;
    Motra_Events::OnMotraUIInformer.Subscribe(this, [&](const std::string& text) { texts.push_back(text); });
    Motra_CarController &locked = Spawn(), &car = Spawn();
    locked.SetCanControl(false);
    // Works without a text, as the debugger is still off. The later TCS call toggles back, hence
    // "To True". Both cars could answer a switch, yet each text appears once, so the locked car
    // stays out of it.
    Manager::TCS();
    Settings().useInputDebugger = true;
    car.Inputs()->SetEnabled(false);
    Manager::ESP();
    car.Inputs()->SetEnabled(true);
    Manager::TCS();
    Tap("N");
    Tap("3");
    Manager::AutomaticGear(Motra_Gearbox::SemiAutomaticDNRPGear::R);
    Tap("I");
    EXPECT_THAT(texts, ElementsAre("Switched TCS To True", "Shifted To N", "Shifted To: 2", "Automatic Gearbox = R",
                                   "Killing Engine"));
}

TEST_F(DriverInput, ASecondManagerNeitherDoublesNorEndsTheControls) {
    Manager::Instance();
    int presses = 0;
    Manager::OnChangedCamera.Subscribe(this, [&] { ++presses; });
    SceneObject& twin = SceneObject::Create("Twin");
    twin.Add<Manager>();
    Tap("C");
    // Destroying the twin must leave the first manager's subscriptions alive.
    DestroyNow(&twin);
    Tap("C");
    EXPECT_EQ(presses, 2);
}

TEST_F(DriverInput, TheManagersSampleRestsWhileOverriddenOrPaused) {
    Manager& manager = Manager::Instance();
    const auto sample = std::make_shared<Motra_Inputs>();
    manager.OverrideInputs(nullptr);
    EXPECT_THAT(log.warnings, ElementsAre("Cannot override inputs with null value"));
    manager.OverrideInputs(sample);
    Hold("W");
    Frame();
    EXPECT_EQ(sample->throttleInput, 0);
    // The manager goes on with the same sample and writes the keys into it again.
    manager.DisableOverrideInputs();
    Frame();
    EXPECT_EQ(sample->throttleInput, 1);

    world.SetPaused(true);
    Frame();
    EXPECT_EQ(sample->throttleInput, 0);
    world.SetPaused(false);
    Hold("S");
    Frame();
    EXPECT_EQ(sample->brakeInput, 1);
}

TEST_F(DriverInput, ReboundKeysOutliveTheRegistry) {
    InputActions& actions = Motra_InputActions::Instance()->inputActions;
    const std::string stock = actions.SaveOverrides();
    InputAction& throttle = *actions.Find("Vehicle", "Throttle");
    throttle.SetOverride(throttle.FindBinding("throttle.key"), Controls::FromKeyName("J"));
    DestroyNow(&Registry().Object());
    // Clears the rebinding in memory, so that it can come back only from what the old registry
    // stored.
    actions.RemoveOverrides();
    Registry();
    EXPECT_NE(actions.SaveOverrides(), stock);
}

}  // namespace
