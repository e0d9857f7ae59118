/*
 * Builds SDL events from names, positions and text, and passes them to Input::Handle. Key and Pad
 * look names up in SDL's terms and fail on unknown ones without sending an event. Pointer converts
 * pixels to the units that SDL uses for a mouse or a finger, which the input system converts back.
 */
#include "engine/input/SimulatedInput.h"

#include "engine/core/Services.h"
#include "engine/input/internal/InputSystem.h"

namespace SimulatedInput {
namespace {

constexpr SDL_JoystickID kPad = -2;  // no real pad has it
// Must differ from SDL_MOUSE_TOUCHID, whose touches InputSystem ignores.
constexpr SDL_TouchID kScreen = 1;

// In UTF-8, bytes after the first of a character have the form 10xxxxxx. For "é", stored as C3 A9,
// A9 & C0 gives 80.
bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

Status Key(std::string_view name, bool down) {
    const Control key = Controls::FromKeyName(name);
    if (key == Control::None) return Fail("unknown key '{}'", name);
    Input::Handle({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .keysym = {static_cast<SDL_Scancode>(key)}}});
    return {};
}

Status Pad(std::string_view control, float value) {
    const std::string name(control);
    if (const int axis = SDL_GameControllerGetAxisFromString(name.c_str()); axis >= 0) {
        // Clamping keeps the result within Sint16. A value of 0.5 becomes 16383, as the fraction
        // is cut off.
        const auto travel = static_cast<Sint16>(Clamp(value, -1, 1) * SDL_JOYSTICK_AXIS_MAX);
        Input::Handle(
            {.caxis = {.type = SDL_CONTROLLERAXISMOTION, .which = kPad, .axis = Uint8(axis), .value = travel}});
    } else if (const int button = SDL_GameControllerGetButtonFromString(name.c_str()); button >= 0) {
        // A button has no partial travel, so values below the press point release it.
        const Uint32 type = value >= Controls::kPressPoint ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        Input::Handle({.cbutton = {.type = type, .which = kPad, .button = Uint8(button)}});
    } else {
        return Fail("unknown pad control '{}'", control);
    }
    return {};
}

void Pointer(Vec2 position, bool down, int id) {
    const Pointers& pointers = Service<InputSystem>().pointers;
    if (id == PointerEvent::kMouse) {
        // Mouse events count in whole window points: at 2 pixels per point, x = 300 becomes 150.
        const Vec2 point = position / pointers.PixelsPerPoint();
        const int x = RoundToInt(point.x), y = RoundToInt(point.y);
        const Uint32 type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        // The motion goes first because a button event moves the pointer without adding to the
        // drag of a held right button.
        Input::Handle({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}});
        Input::Handle({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    } else {
        const Vec2 share = position / pointers.ScreenSize();
        const Uint32 type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
        // The id identifies the finger across calls. Another call with `down` for a held finger
        // moves it.
        Input::Handle({.tfinger = {.type = type, .touchId = kScreen, .fingerId = id, .x = share.x, .y = share.y}});
    }
}

void Wheel(float notches) { Input::Handle({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = notches}}); }

void Type(std::string_view text) {
    constexpr size_t kLongestCharacter = 4;
    while (!text.empty()) {
        // Takes one whole character per event, so none is split. The limit of four bytes also
        // bounds a malformed run of continuation bytes.
        size_t length = 1;
        while (length < std::min(text.size(), kLongestCharacter) && ContinuesCharacter(text[length])) ++length;
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        // copy() adds no terminator; the zeroed rest of the event's buffer provides it.
        text.remove_prefix(text.copy(event.text.text, length));
        Input::Handle(event);
    }
}

}  // namespace SimulatedInput
