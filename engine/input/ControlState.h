#pragma once

#include <array>
#include <bitset>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/Control.h"

/// The value of every control, as the game sees it.
class ControlState {
public:
    /// After every change, so that no tap falls between two frames.
    Event<> onChange;
    /// While this has a listener, it gets each press, and the game sees nothing of that control until it is let go.
    Event<Control> onIntercept;

    float Value(Control control) const { return states_[IndexOf(control)].value; }
    Vec2 Vector(Control control) const;
    bool WasPressed(Control control) const { return pressed_[IndexOf(control)]; }
    bool WasReleased(Control control) const { return released_[IndexOf(control)]; }

    void BeginFrame();
    void Set(Control control, float value);
    void AddDrag(Vec2 delta) { drag_ += delta; }
    /// Releases the controls from `first` up to, but without, `end`.
    void Release(Control first, Control end);

private:
    static constexpr size_t kCount = IndexOf(Control::Count);

    struct State {
        float value = 0;
        bool down = false;
        bool intercepted = false;
    };

    std::array<State, kCount> states_;
    std::bitset<kCount> pressed_, released_;
    Vec2 drag_;
};
