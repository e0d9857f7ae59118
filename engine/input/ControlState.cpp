/*
 * Set turns raw readings into values and press or release marks, which stay until BeginFrame
 * clears them; the values themselves carry over between frames.
 */
#include "engine/input/ControlState.h"

Vec2 ControlState::Vector(Control control) const {
    if (control == Control::MouseDrag) return drag_;
    if (!Controls::IsVector(control)) return {Value(control), 0};
    const Control left = control == Control::LeftStick ? Control::LeftStickLeft : Control::RightStickLeft;
    // Relies on the enum order left, right, down, up: a left reading of 0.25 alone gives x =
    // -0.25.
    return {Value(left + 1) - Value(left), Value(left + 3) - Value(left + 2)};
}

void ControlState::BeginFrame() {
    pressed_.reset();
    released_.reset();
    drag_ = {};
}

void ControlState::Set(Control control, float value) {
    const int index = IndexOf(control);
    State& state = states_[index];
    const bool wasDown = state.down;
    // A reading of 0.4 keeps a pressed control down but does not press a released one.
    state.down = value >= (wasDown ? Controls::kReleasePoint : Controls::kPressPoint);

    if (state.intercepted) {
        // The reading that ends an interception is not stored either, so the game gets no release
        // for a press it never saw.
        state.intercepted = state.down;
    } else if (state.down && !wasDown && onIntercept.HasListeners()) {
        state.intercepted = true;
        state.value = 0;
        onIntercept(control);
    } else if (std::exchange(state.value, value) != value) {
        if (state.down != wasDown) (state.down ? pressed_ : released_).set(index);
        onChange();
    }
}

void ControlState::Release(Control first, Control end) {
    for (Control control = first; control < end; control = control + 1) Set(control, 0);
}
