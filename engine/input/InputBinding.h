#pragma once

#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/input/Control.h"

/// The kinds of device that a binding is shown for, besides "Keyboard" and "Mouse".
namespace InputLayout {

inline constexpr std::string_view kGamepad = "Gamepad";
/// A gamepad with shapes, not letters, on its buttons.
inline constexpr std::string_view kShapesGamepad = "DualSenseGamepadHID";

constexpr bool IsBasedOn(std::string_view layout, std::string_view base) {
    return layout == base || (layout == kShapesGamepad && base == kGamepad);
}

}  // namespace InputLayout

/// Ties a control to an action. A composite has no control of its own: it adds up the parts that follow it.
class InputBinding {
public:
    enum class Role { Single, Composite, Part };

    std::string id;    ///< stored overrides refer to this, so it never changes
    std::string name;  ///< of a part: "Left"
    Role role = Role::Single;
    std::string path;        ///< the default control; see `Controls`
    float scale = 1;         ///< -1 makes a part the negative side of an axis
    bool perSecond = false;  ///< the control gives a rate, and the action this frame's share of it

    FIELDS(id, name, role, path, scale, perSecond)

    bool IsComposite() const { return role == Role::Composite; }
    bool IsPart() const { return role == Role::Part; }
    bool IsOverridden() const { return override_ != Control::None; }
    Control BoundControl() const {
        if (!default_) default_ = Controls::FromPath(path);
        return IsOverridden() ? override_ : *default_;
    }

private:
    friend class InputAction;
    friend class InputActions;

    mutable std::optional<Control> default_;
    Control override_ = Control::None;
};
