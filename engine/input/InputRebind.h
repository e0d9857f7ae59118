#pragma once

#include "engine/input/InputAction.h"

/// Waits for the player to press a control, and binds it. The game sees nothing of that press. Escape, a click or a
/// touch cancels. Destroying it stops the wait without a callback; its own listeners may do that.
class InputRebind : public Tracked {
public:
    /// `action` must outlive this.
    InputRebind(InputAction& action, int binding) : action_(action), binding_(binding) {}

    Event<> onComplete, onCancel;

    /// "Button", or "Stick" for a binding with two dimensions.
    std::string_view ExpectedControlType() const { return WantsStick() ? "Stick" : "Button"; }
    /// Cancels any other rebinding that is waiting.
    void Start();
    void Cancel();

private:
    bool WantsStick() const { return Controls::IsVector(action_.bindings.at(binding_).BoundControl()); }
    void OnPress(Control control);
    void Stop();

    InputAction& action_;
    int binding_;
    bool waiting_ = false;
};
