/*
 * Takes the next suitable press from the shared intercept event and stores it as the binding's
 * override. Start subscribes, and both outcomes go through Stop before they notify listeners.
 */
#include "engine/input/InputRebind.h"

#include "engine/core/Services.h"
#include "engine/input/internal/InputSystem.h"

namespace {

constexpr auto kEscape = static_cast<Control>(SDL_SCANCODE_ESCAPE);

Event<Control>& Presses() { return Service<InputSystem>().controls.onIntercept; }

// Any direction of a stick stands for the whole stick, while controls numbered before the stick
// directions give None.
Control StickOf(Control direction) {
    if (direction < Control::LeftStickLeft) return Control::None;
    return direction < Control::RightStickLeft ? Control::LeftStick : Control::RightStick;
}

}  // namespace

void InputRebind::Start() {
    if (std::exchange(waiting_, true)) return;
    // Sends Escape to a rebinding that is already waiting, which cancels it. This must precede the
    // subscription, or the new one would cancel itself.
    Presses()(kEscape);
    Presses().Subscribe(this, &InputRebind::OnPress);
}

void InputRebind::Cancel() {
    if (!waiting_) return;
    Stop();
    onCancel();
}

void InputRebind::OnPress(Control control) {
    if (control == kEscape || control == Control::MouseLeft) return Cancel();
    if (WantsStick()) control = StickOf(control);
    if (Controls::Name(control).empty()) return;  // it could be neither shown nor stored
    Stop();
    // SetOverride raises onBindingsChanged, whose listeners may destroy this object; the reference
    // then tests false.
    const Ref<InputRebind> self = this;
    action_.SetOverride(binding_, control);
    if (self) onComplete();
}

void InputRebind::Stop() {
    waiting_ = false;
    Presses().Unsubscribe(this);
}
