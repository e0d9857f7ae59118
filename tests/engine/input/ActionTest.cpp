/*
 * Drives input actions with simulated keys, pads and SDL events and checks what they report. The
 * fixture reads a small set of actions from JSON, enables them, and logs when Gas and Horn are
 * performed or cancelled, as + or - and the name. A test feeds in input, steps a frame, and then
 * compares the log or an action's value. Rebinding writes its outcome to the same log, so a press
 * that leaks through to an action shows up beside it.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputRebind.h"
#include "engine/input/SimulatedInput.h"
#include "engine/storage/Json.h"
#include "tests/kit/TestWorld.h"

namespace {

// Gas and Look have one binding for each device, while each composite of Steer joins two parts,
// the left one scaled by -1. Overrides are stored under the ids.
constexpr std::string_view kActions = R"({"maps": [{"name": "Car", "actions": [
    {"name": "Gas", "bindings": [{"id": "gas.key", "path": "Keyboard/W"},
                                 {"id": "gas.pad", "path": "Gamepad/rightTrigger"}]},
    {"name": "Horn", "bindings": [{"id": "horn", "path": "Keyboard/H"}]},
    {"name": "Steer", "bindings": [
        {"id": "keys", "role": "Composite"},
        {"id": "keys.left", "role": "Part", "path": "Keyboard/A", "scale": -1},
        {"id": "keys.right", "role": "Part", "path": "Keyboard/D"},
        {"id": "pad", "role": "Composite"},
        {"id": "pad.left", "role": "Part", "path": "Gamepad/leftStick/left", "scale": -1},
        {"id": "pad.right", "role": "Part", "path": "Gamepad/leftStick/right"}]},
    {"name": "Look", "bindings": [{"id": "look.pad", "path": "Gamepad/rightStick", "scale": 120, "perSecond": true},
                                  {"id": "look.mouse", "path": "Mouse/drag", "scale": 0.5}]}]}]})";

InputActions Read() {
    InputActions actions;
    EXPECT_EQ(Json::Read(kActions, actions).Error(), "");
    return actions;
}

class Actions : public testing::Test, public TestWorld, public Tracked {
protected:
    Actions() {
        actions.Enable();
        for (InputAction* action : {&gas, &horn}) {
            action->onPerformed.Subscribe(this, [this, action] { heard += "+" + action->name; });
            action->onCancelled.Subscribe(this, [this, action] { heard += "-" + action->name; });
        }
    }

    void Key(std::string_view key, bool down = true) {
        ASSERT_TRUE(SimulatedInput::Key(key, down));
        Frame();
    }
    void Pad(std::string_view control, float value) {
        ASSERT_TRUE(SimulatedInput::Pad(control, value));
        Frame();
    }
    /// Like a screen's row, it lets go of the operation from inside its callbacks.
    void Rebind(InputAction& action, int binding) {
        auto started = std::make_unique<InputRebind>(action, binding);
        started->onComplete.Subscribe(this, [this] { EndRebind("done"); });
        started->onCancel.Subscribe(this, [this] { EndRebind("cancelled"); });
        // EndRebind resets the member, so the new operation stays in a local until it has started:
        // when Start cancels an earlier one, only the earlier one is dropped.
        started->Start();
        rebind = std::move(started);
    }
    void EndRebind(std::string_view how) {
        heard += how;
        rebind.reset();
    }
    // Empties the log as it reads it, so each check covers only what came since the last.
    std::string Heard() { return std::exchange(heard, ""); }

    InputActions actions = Read();
    InputAction &gas = *actions.Find("Car", "Gas"), &horn = *actions.Find("Car", "Horn");
    InputAction &steer = *actions.Find("Car", "Steer"), &look = *actions.Find("Car", "Look");
    std::unique_ptr<InputRebind> rebind;
    std::string heard;
};

TEST_F(Actions, EveryTapPerformsOnceEvenWithinOneFrame) {
    for (const bool down : {true, false, true, false}) ASSERT_TRUE(SimulatedInput::Key("H", down));
    Frame();
    EXPECT_EQ(Heard(), "+Horn-Horn+Horn-Horn");

    // Swinging between 0.55 and 0.45 must not release and press again, and Gas stays performed
    // while either W or the trigger holds it.
    for (const float trembling : {0.55f, 0.45f, 0.55f, 0.45f}) Pad("righttrigger", trembling);
    Key("W");
    Pad("righttrigger", 0);
    EXPECT_EQ(Heard(), "+Gas");
}

TEST_F(Actions, DisablingCancelsAndEnablingDoesNotPerform) {
    Key("W");
    actions.Disable();
    EXPECT_EQ(Heard(), "+Gas-Gas");
    EXPECT_EQ(gas.ReadFloat(), 0);
    actions.Enable();
    EXPECT_EQ(gas.ReadFloat(), 1);
    // Steps a frame with W still down. Neither that nor the release of W is reported, since Gas
    // was not performed after enabling.
    Key("A");
    Key("W", false);
    EXPECT_EQ(Heard(), "");
}

TEST_F(Actions, OppositeKeysCancelAndTheStrongestBindingWins) {
    Pad("leftx", 0.1f);
    EXPECT_EQ(steer.ReadFloat(), 0);
    Pad("leftx", 0.2f);
    EXPECT_NEAR(steer.ReadFloat(), 0.05f, 0.04f);  // no jump at the edge of the dead zone
    Pad("leftx", -0.98f);
    EXPECT_EQ(steer.ReadFloat(), -1);
    Pad("leftx", 0.55f);
    Key("A");
    EXPECT_EQ(steer.ReadFloat(), -1);
    // A and D now cancel to 0, so the stick, at about 0.5 once its dead zone is taken off, is the
    // strongest.
    Key("D");
    EXPECT_NEAR(steer.ReadFloat(), 0.5f, 0.02f);
}

TEST_F(Actions, AStickLooksAtARateAndTheMouseByDistance) {
    Pad("righty", -1);
    // 120 per second over a frame of 1/60 s gives 2; a stick pushed up is -1 in SDL but positive
    // here.
    EXPECT_LT(Distance(look.ReadVector(), {0, 2}), 1e-4f);
    Pad("righty", 0);

    // Places the pointer first, so that only the later move counts: 10 right and 4 down, halved
    // and with y pointing up, gives (5, -2).
    Input::Handle({.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 100}});
    Input::Handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 100, .y = 100}});
    Input::Handle({.motion = {.type = SDL_MOUSEMOTION, .x = 110, .y = 104}});
    Frame();
    EXPECT_EQ(look.ReadVector(), Vec2(5, -2));
    Frame();
    EXPECT_EQ(look.ReadVector(), Vec2());
}

TEST_F(Actions, APadWorksFromBeingPluggedInUntilItIsPulledOut) {
    Input::OpenDevices();
    const auto pump = [this] {
        for (SDL_Event event; SDL_PollEvent(&event);) Input::Handle(event);
        Frame();
    };
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, 15, 0);
    pump();
    // SDL finds a joystick by this id only once it is open, so this shows that the attach event
    // made Input open it.
    SDL_Joystick* opened = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_TRUE(opened);
    for (const Sint16 travel : {SDL_JOYSTICK_AXIS_MIN, SDL_JOYSTICK_AXIS_MAX}) {
        SDL_JoystickSetVirtualAxis(opened, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, travel);
        pump();
    }
    Pad("leftx", 1);
    EXPECT_EQ(gas.ReadFloat(), 1);

    Heard();
    Input::Handle({.cdevice = {.type = SDL_CONTROLLERDEVICEREMOVED, .which = SDL_JoystickInstanceID(opened)}});
    Frame();
    EXPECT_EQ(Heard(), "-Gas");
    EXPECT_EQ(steer.ReadFloat(), 1);  // the other pad
    SDL_Quit();
}

TEST_F(Actions, RebindingTakesTheNextPressAndHidesItFromTheGame) {
    // D is already down when rebinding starts, so its release is not taken as the choice. The
    // press of H is, and Horn hears nothing of it.
    Key("D");
    Rebind(gas, 0);
    Key("D", false);
    Key("H");
    EXPECT_EQ(Heard(), "done");
    EXPECT_EQ(gas.ReadFloat(), 0);
    EXPECT_EQ(gas.DisplayOf(0).text, "H");

    Key("H", false);
    Key("W");
    Key("H");
    EXPECT_EQ(Heard(), "+Gas+Horn");
}

TEST_F(Actions, RebindingAStickWaitsForAStick) {
    Rebind(look, 0);
    EXPECT_EQ(rebind->ExpectedControlType(), "Stick");
    Key("H");
    // Neither a key nor a button fits a binding that expects a stick; both are passed over, and
    // Horn stays silent.
    Pad("a", 1);
    EXPECT_EQ(Heard(), "");
    Pad("lefty", 1);
    const InputAction::Display shown = look.DisplayOf(0);
    EXPECT_EQ(std::tie(shown.text, shown.layout, shown.controlPath), std::tuple("Left Stick", "Gamepad", "leftStick"));
}

TEST_F(Actions, EscapeAClickATouchOrAnotherRebindingCancels) {
    Rebind(gas, 0);
    Key("Escape");
    EXPECT_EQ(Heard(), "cancelled");
    EXPECT_FALSE(Input::KeyPressed("Escape"));
    for (const int pointer : {0, 1}) {
        Rebind(gas, 0);
        SimulatedInput::Pointer({}, true, pointer);
        Frame();
        EXPECT_EQ(Heard(), "cancelled");
        // The press that cancels is withheld from the game, so no Down may be left among the
        // events.
        for (const PointerEvent& event : Input::PointerEvents()) EXPECT_EQ(event.phase, PointerEvent::Phase::Move);
    }
    Rebind(gas, 0);
    Rebind(horn, 0);
    EXPECT_EQ(Heard(), "cancelled");
    // Dropping a running operation reports nothing and gives the input back to the game, as the
    // press of W shows.
    rebind.reset();
    Key("W");
    EXPECT_EQ(Heard(), "+Gas");
    EXPECT_EQ(actions.SaveOverrides(), "{}");
}

TEST_F(Actions, OverridesComeBackByIdAndDamagedOnesGiveTheDefaults) {
    InputActions earlier = Read();
    earlier.Find("Car", "Steer")->SetOverride(steer.FindBinding("keys.right"), Control::DpadRight);
    const std::string stored = earlier.SaveOverrides();

    std::string shown;
    InputActions::onBindingsChanged.Subscribe(this, [&] { shown = steer.DisplayOf(0).text; });
    // Cut-off text, a wrong type, and an unknown control beside a valid entry: each is refused as
    // a whole and also clears the overrides loaded before.
    for (const char* damaged : {"{\"keys.le", "[1]", R"({"keys.left": "Keyboard/X", "horn": "Keyboard/Nope"})"}) {
        ASSERT_TRUE(actions.LoadOverrides(stored));
        EXPECT_EQ(shown, "A / D-Pad Right");
        EXPECT_FALSE(actions.LoadOverrides(damaged));
        EXPECT_EQ(shown, "A / D");
    }
    // An id that no binding has is skipped without failing the load. The left part keeps its
    // scale, so its new button steers to -1.
    ASSERT_TRUE(actions.LoadOverrides(R"({"retired": "Keyboard/X", "keys.left": "Gamepad/buttonEast"})"));
    Pad("b", 1);
    EXPECT_EQ(steer.ReadFloat(), -1);
}

}  // namespace
