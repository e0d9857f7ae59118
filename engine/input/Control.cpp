/*
 * Translates between controls and their names, paths and labels. Keys take their names from SDL by
 * scancode, while mouse and pad controls take theirs from a table indexed by distance from
 * MouseLeft. The way back has no table of its own: it builds the name or path of each candidate
 * and compares, so a lookup costs a walk through the controls and is better done once than
 * repeatedly.
 */
#include "engine/input/Control.h"

#include <SDL.h>

#include "engine/core/Text.h"

namespace Controls {
namespace {

struct Names {
    std::string_view name, label;
};

// Rows must stand in the order of the enum. The assertion below compares only the number of rows,
// so two swapped rows would still compile and misname both controls.
constexpr Names kNames[] = {
    {"leftButton", "Left Mouse"},
    {"middleButton", "Middle Mouse"},
    {"rightButton", "Right Mouse"},
    {"backButton", "Mouse Back"},
    {"forwardButton", "Mouse Forward"},
    {"buttonSouth", "South Button"},
    {"buttonEast", "East Button"},
    {"buttonWest", "West Button"},
    {"buttonNorth", "North Button"},
    {"select", "Select"},
    {"guide", "Guide"},
    {"start", "Start"},
    {"leftStickPress", "Left Stick Press"},
    {"rightStickPress", "Right Stick Press"},
    {"leftShoulder", "Left Shoulder"},
    {"rightShoulder", "Right Shoulder"},
    {"dpad/up", "D-Pad Up"},
    {"dpad/down", "D-Pad Down"},
    {"dpad/left", "D-Pad Left"},
    {"dpad/right", "D-Pad Right"},
    {"leftTrigger", "Left Trigger"},
    {"rightTrigger", "Right Trigger"},
    {"leftStick/left", "Left Stick Left"},
    {"leftStick/right", "Left Stick Right"},
    {"leftStick/down", "Left Stick Down"},
    {"leftStick/up", "Left Stick Up"},
    {"rightStick/left", "Right Stick Left"},
    {"rightStick/right", "Right Stick Right"},
    {"rightStick/down", "Right Stick Down"},
    {"rightStick/up", "Right Stick Up"},
    {"leftStick", "Left Stick"},
    {"rightStick", "Right Stick"},
    {"drag", "Mouse Drag"},
};
static_assert(std::size(kNames) == IndexOf(Control::Count) - IndexOf(Control::MouseLeft));
// Keys are cast straight to scancodes and back, so the mouse has to begin just where SDL's range
// ends.
static_assert(IndexOf(Control::MouseLeft) == SDL_NUM_SCANCODES);

const Names& NamesOf(Control control) { return kNames[IndexOf(control) - IndexOf(Control::MouseLeft)]; }

}  // namespace

Control FromPath(std::string_view path) {
    constexpr std::string_view kKeyboard = "Keyboard/";
    // Only the part after the prefix ignores case and spaces; the prefix itself and mouse and pad
    // paths must match exactly.
    if (path.starts_with(kKeyboard)) return FromKeyName(path.substr(kKeyboard.size()));
    for (Control control = Control::MouseLeft; control < Control::Count; control = control + 1)
        if (Path(control) == path) return control;
    return Control::None;
}

Control FromKeyName(std::string_view name) {
    const auto plain = [](std::string_view text) { return Text::Lower(Text::Replace(text, " ", "")); };
    const std::string wanted = plain(name);
    // SDL gives unassigned scancodes an empty name, so an empty wanted name would match the first
    // of those instead of giving None.
    for (Control key = Control::None + 1; IsKey(key) && !wanted.empty(); key = key + 1)
        if (plain(Name(key)) == wanted) return key;
    return Control::None;
}

std::string_view Device(Control control) {
    if (control == Control::None) return "";
    return IsKey(control) ? "Keyboard" : IsPad(control) ? "Gamepad" : "Mouse";
}

std::string_view Name(Control control) {
    return control < Control::MouseLeft ? SDL_GetScancodeName(static_cast<SDL_Scancode>(control))
                                        : NamesOf(control).name;
}

std::string Path(Control control) { return fmt::format("{}/{}", Device(control), Name(control)); }

std::string Label(Control control) {
    if (control >= Control::MouseLeft) return std::string(NamesOf(control).label);
    // Goes through the current keyboard layout: on a French one, the key named "Q" by its place is
    // labelled "A". A key without such a name falls back to the name of its place.
    const std::string_view cap = SDL_GetKeyName(SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(control)));
    return std::string(cap.empty() ? Name(control) : cap);
}

}  // namespace Controls
