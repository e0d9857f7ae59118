#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

union SDL_Event;

/// One thing that the mouse or a finger did. Positions are in pixels from the bottom left.
struct PointerEvent {
    enum class Phase {
        Down,
        Move,    ///< the mouse also moves while it is up
        Up,      ///< after this or Cancel, a finger is gone
        Cancel,  ///< released by a loss of focus: no click
    };
    static constexpr int kMouse = 0;

    Phase phase;
    int id;  ///< kMouse (its left button), or the lowest number from 1 that no other finger has
    Vec2 position;
    Vec2 delta;
};

/// One thing typed into a text field. Held keys repeat.
struct TypingEvent {
    enum class Kind { Text, Backspace, Delete, Left, Right, Home, End, Submit, Cancel };

    Kind kind;
    std::string text;  ///< UTF-8
};

/// The player's devices as they are in this frame. For controls that the player can rebind see `InputActions`.
namespace Input {

/// Keys go by SDL's names for their places ("W", "Left Shift", "F12"); an unknown name is logged once. A tap shorter
/// than a frame is both pressed and released in it.
bool KeyHeld(std::string_view key);
bool KeyPressed(std::string_view key);
bool KeyReleased(std::string_view key);

/// Notches turned in this frame; positive is away from the player.
float Wheel();
Vec2 MousePosition();
/// In the order in which they happened.
std::span<const PointerEvent> PointerEvents();
bool IsTouchDevice();

/// Sends the keyboard to `Typing` until the field releases it or ends. Meanwhile keys and actions see nothing of it;
/// those held now are released. On a phone this shows the keyboard.
void CaptureKeys(Tracked& field);
/// Does nothing if another field has taken over.
void ReleaseKeys(const Tracked& field);
bool AreKeysCaptured();
std::span<const TypingEvent> Typing();

bool HasTilt();
/// The sensor costs battery, so it is off until asked for.
void SetTiltEnabled(bool enabled);
bool IsTiltEnabled();
/// Gravity along the screen's axes, in g: x is positive when the right edge dips.
Vec3 Tilt();

/// For the platform: starts watching for pads and sensors.
void OpenDevices();
/// For the platform: the size drawn, and how many of its pixels make one unit of a mouse event.
void SetScreen(Vec2 pixels, float pixelsPerPoint = 1);
/// For the platform: takes any event. It acts at the next start of a frame.
void Handle(const SDL_Event& event);

}  // namespace Input
