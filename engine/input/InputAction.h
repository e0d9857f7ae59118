#pragma once

#include <vector>

#include "engine/input/InputBinding.h"

/// Something the player can do, with the controls that do it. It starts disabled, and so does a copy.
class InputAction {
public:
    enum class DisplayOptions { ControlOnly, WithDevice };
    struct Display {
        std::string text;         ///< "Left Shift"; of a composite, "A / D"
        std::string layout;       ///< see `InputLayout`; empty for a composite
        std::string controlPath;  ///< within the device: "dpad/up"; empty for a composite
    };

    std::string name;
    std::vector<InputBinding> bindings;
    Event<> onPerformed;  ///< pressed
    Event<> onCancelled;  ///< let go or disabled, after `onPerformed`

    FIELDS(name, bindings)

    /// A control that is already held gives its value, but performs only when pressed again.
    void Enable();
    void Disable();
    bool IsEnabled() const { return watch_.enabled; }

    /// The value of the binding that is pushed furthest; zero while disabled.
    Vec2 ReadVector() const;
    float ReadFloat() const { return ReadVector().x; }

    /// -1 for an unknown id.
    int FindBinding(std::string_view id) const;
    Display DisplayOf(int binding, DisplayOptions options = DisplayOptions::ControlOnly) const;
    void SetOverride(int binding, Control control);
    void RemoveOverride(int binding) { SetOverride(binding, Control::None); }

private:
    struct Watch : Tracked {
        Watch() = default;
        Watch(const Watch&) : Tracked() {}
        Watch& operator=(const Watch&) { return *this; }

        bool enabled = false, down = false, performed = false;
    };

    void OnControlChanged();
    void Cancel();

    Watch watch_;
};
