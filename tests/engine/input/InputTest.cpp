/*
 * Feeds SDL events and simulated input into Input and checks the state that the next frame shows.
 * The fixture's Next helpers each step one frame and turn its keys, pointer events or typing into
 * strings, so calling one also moves time on. Presses, releases and wheel travel last for a single
 * frame, while a held key stays held until it is let go, the focus is lost or a field captures the
 * keys.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "tests/kit/TestWorld.h"

namespace {

using testing::ElementsAre;

class Devices : public testing::Test, public TestWorld {
protected:
    static void Key(SDL_Scancode key, bool down, bool repeat = false) {
        Input::Handle({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .repeat = repeat, .keysym = {key}}});
    }
    // SDL gives finger positions as fractions of the window, with y growing downwards.
    static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        Input::Handle({.tfinger = {.type = type, .touchId = 7, .fingerId = finger, .x = x, .y = y}});
    }

    /// Runs a frame, and gives what the key is in it.
    std::string Next(std::string_view key) {
        Frame();
        return fmt::format("{}{}{}", Input::KeyPressed(key) ? "pressed " : "", Input::KeyHeld(key) ? "held" : "up",
                           Input::KeyReleased(key) ? " released" : "");
    }
    std::vector<std::string> NextPointers() {
        Frame();
        std::vector<std::string> lines;
        for (const auto& [phase, id, at, delta] : Input::PointerEvents())
            lines.push_back(fmt::format("{} {} at {},{} by {},{}", EnumName(phase), id, at.x, at.y, delta.x, delta.y));
        return lines;
    }
    std::string NextTyping() {
        Frame();
        std::string typed;
        for (const auto& [kind, text] : Input::Typing()) typed += text.empty() ? "<" + EnumName(kind) + ">" : text;
        return typed;
    }
};

TEST_F(Devices, AKeyIsPressedForOneFrameAndAShortTapIsNotLost) {
    Key(SDL_SCANCODE_LSHIFT, true);
    EXPECT_EQ(Next("Left Shift"), "pressed held");
    Key(SDL_SCANCODE_LSHIFT, true, true);
    EXPECT_EQ(Next("Left Shift"), "held");
    Key(SDL_SCANCODE_LSHIFT, false);
    EXPECT_EQ(Next("Left Shift"), "up released");

    Key(SDL_SCANCODE_PAGEUP, true);
    // Both events arrive before the frame, which therefore reports pressed and released although
    // the key is no longer held.
    Key(SDL_SCANCODE_PAGEUP, false);
    EXPECT_EQ(Next("Page Up"), "pressed up released");
    EXPECT_EQ(Next("PageUp"), "up");
}

TEST_F(Devices, UnknownNamesAreReported) {
    EXPECT_EQ(Next("Turbo"), "up");
    EXPECT_THAT(log.errors, ElementsAre("Unknown key 'Turbo'"));
    EXPECT_EQ(SimulatedInput::Key("", true).Error(), "unknown key ''");
    EXPECT_EQ(SimulatedInput::Pad("wheel", 1).Error(), "unknown pad control 'wheel'");
}

TEST_F(Devices, TwoFingersAndTheMouseKeepTheirOrderAndIdentity) {
    // With a scale of 2 and y counted from the bottom, the mouse at (10, 50) lands at (20, 400 -
    // 100), which is (20, 300), and a finger at (0.25, 0.25) lands at (200, 300).
    Input::SetScreen({800, 400}, 2);
    Finger(SDL_FINGERDOWN, 900, 0.25f, 0.25f);
    // SDL also makes mouse events out of touches; this one has to be ignored, or the first finger
    // would press twice.
    Input::Handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
    Finger(SDL_FINGERDOWN, 40, 0.75f, 1);
    Finger(SDL_FINGERUP, 900, 0.25f, 0.25f);
    Finger(SDL_FINGERMOTION, 40, 0.5f, 0.5f);
    EXPECT_THAT(NextPointers(), ElementsAre("Down 1 at 200,300 by 0,0", "Down 2 at 600,0 by 0,0",
                                            "Up 1 at 200,300 by 0,0", "Move 2 at 400,200 by -200,200"));

    Input::Handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 50}});
    // Gets id 1 again, which finger 900 gave back when it lifted; 0 belongs to the mouse.
    Finger(SDL_FINGERDOWN, 901, 0, 0);
    EXPECT_THAT(NextPointers(),
                ElementsAre("Move 0 at 20,300 by 20,300", "Down 0 at 20,300 by 0,0", "Down 1 at 0,400 by 0,0"));
    EXPECT_THAT(NextPointers(), ElementsAre());
}

TEST_F(Devices, ALostFocusReleasesKeysAndCancelsPointers) {
    Key(SDL_SCANCODE_W, true);
    SimulatedInput::Pointer({640, 360}, true, 5);
    Frame();
    Input::Handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    // The cancel has already ended this pointer, so its late release adds no event.
    SimulatedInput::Pointer({640, 360}, false, 5);
    EXPECT_THAT(NextPointers(), ElementsAre("Cancel 1 at 640,360 by 0,0"));
    EXPECT_TRUE(Input::KeyReleased("W"));
    EXPECT_FALSE(Input::KeyHeld("W"));
}

TEST_F(Devices, AFocusedFieldSwallowsKeysUntilItEnds) {
    Key(SDL_SCANCODE_W, true);
    SimulatedInput::Type("w");
    EXPECT_EQ(NextTyping(), "");

    auto field = std::make_unique<Tracked>();
    Input::CaptureKeys(*field);
    // A release by some other object must not end the field's capture.
    Input::ReleaseKeys(Tracked());
    EXPECT_FALSE(Input::KeyHeld("W"));
    // A repeat means that Return was down before the field began to listen, so it must not submit;
    // the repeated Backspace below does count.
    Key(SDL_SCANCODE_RETURN, true, true);
    SimulatedInput::Type("Grüß");
    Key(SDL_SCANCODE_BACKSPACE, true);
    Key(SDL_SCANCODE_BACKSPACE, true, true);
    Key(SDL_SCANCODE_RETURN, true);
    EXPECT_EQ(NextTyping(), "Grüß<Backspace><Backspace><Submit>");
    EXPECT_FALSE(Input::KeyPressed("Return"));

    // Destroying the field ends the capture without a call to ReleaseKeys. The Return still held
    // from typing must not reach the game as a press.
    field.reset();
    Key(SDL_SCANCODE_RETURN, true, true);
    EXPECT_EQ(Next("Return"), "up");
    Key(SDL_SCANCODE_W, true);
    EXPECT_EQ(Next("W"), "pressed held");
}

TEST_F(Devices, TheWheelAddsUpWithinAFrame) {
    SimulatedInput::Wheel(2);
    SimulatedInput::Wheel(-0.5f);
    Frame();
    EXPECT_EQ(Input::Wheel(), 1.5f);
    Frame();
    EXPECT_EQ(Input::Wheel(), 0);
}

TEST_F(Devices, TiltIsPositiveWhenTheScreensRightEdgeDips) {
    // Gravity of about 9.81 split by the angle: its cosine part is about 8.49 and its sine part
    // 4.9.
    constexpr float kLevel = 8.49f, kSideways = 4.9f;  // m/s² felt at 30 degrees
    // The sensor reports the push against gravity in the device's own axes. In portrait, negating
    // it and dividing by its length turns (-4.9, 8.49) into (0.5, -0.866); the landscape holds
    // also swap the axes.
    const std::pair<SDL_DisplayOrientation, Vec2> holds[] = {
        {SDL_ORIENTATION_PORTRAIT, {-kSideways, kLevel}},
        {SDL_ORIENTATION_LANDSCAPE, {kLevel, kSideways}},
        {SDL_ORIENTATION_LANDSCAPE_FLIPPED, {-kLevel, -kSideways}}};
    EXPECT_FALSE(Input::HasTilt());
    Input::SetTiltEnabled(true);
    for (const auto& [hold, felt] : holds) {
        Input::Handle({.display = {.type = SDL_DISPLAYEVENT, .event = SDL_DISPLAYEVENT_ORIENTATION, .data1 = hold}});
        Input::Handle({.sensor = {.type = SDL_SENSORUPDATE, .data = {felt.x, felt.y}}});
        Frame();
        EXPECT_LT(Distance(Input::Tilt(), {0.5f, -0.866f, 0}), 0.01f) << hold;
    }
    EXPECT_TRUE(Input::HasTilt());
}

}  // namespace
