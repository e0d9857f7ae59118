#pragma once

#include <string>
#include <string_view>

/// Something on a device that an action can be bound to. Values below `MouseLeft` are keys, by SDL scancode.
/// Each reads 0..1, except the last three, which have two dimensions. `MouseDrag` is how far the mouse moved in this
/// frame with its right button held; the left one belongs to the widgets.
enum class Control {
    None = 0,
    // clang-format off
    MouseLeft = 512, MouseMiddle, MouseRight, MouseBack, MouseForward,
    // In the order of SDL's pad buttons.
    South, East, West, North, Select, Guide, Start, LeftStickPress, RightStickPress, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    LeftTrigger, RightTrigger,
    LeftStickLeft, LeftStickRight, LeftStickDown, LeftStickUp,
    RightStickLeft, RightStickRight, RightStickDown, RightStickUp,
    LeftStick, RightStick, MouseDrag,
    // clang-format on
    Count
};

constexpr int IndexOf(Control control) { return static_cast<int>(control); }
constexpr Control operator+(Control first, int offset) { return static_cast<Control>(IndexOf(first) + offset); }

/// A control's path is its device and its name: "Keyboard/W", "Mouse/rightButton", "Gamepad/dpad/up".
namespace Controls {

/// From here up a control counts as pressed.
inline constexpr float kPressPoint = 0.5f;
/// It counts as pressed until it falls below this, so that a trembling trigger fires once.
inline constexpr float kReleasePoint = 0.35f;

constexpr bool IsKey(Control control) { return control > Control::None && control < Control::MouseLeft; }
constexpr bool IsPad(Control control) { return control >= Control::South && control <= Control::RightStick; }
constexpr bool IsVector(Control control) { return control >= Control::LeftStick; }

/// These give `None` for an unknown name. Case and spaces do not matter in a key's name.
Control FromPath(std::string_view path);
Control FromKeyName(std::string_view name);

std::string_view Device(Control control);
std::string_view Name(Control control);
std::string Path(Control control);
/// For the player; a key reads as its cap does on their keyboard.
std::string Label(Control control);

}  // namespace Controls
