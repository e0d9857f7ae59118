/*
 * Turns the values of bound controls into one value for an action and into press and cancel
 * events. Enabling an action subscribes it to the change event of the shared `ControlState`; on a
 * change it reads its bindings again and compares the result with a threshold. Events therefore
 * mark a change of state, not the state itself. The editing methods change or describe a binding
 * without touching the press state.
 */
#include "engine/input/InputAction.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/input/InputActions.h"
#include "engine/input/internal/InputSystem.h"
#include "engine/scene/Clock.h"

namespace {

Vec2 ValueOf(const InputBinding& binding, const ControlState& controls) {
    return controls.Vector(binding.BoundControl()) * binding.scale * (binding.perSecond ? Clock::RealFrameTime() : 1);
}

}  // namespace

void InputAction::Enable() {
    if (std::exchange(watch_.enabled, true)) return;
    for (const InputBinding& binding : bindings)
        if (!binding.IsComposite() && binding.BoundControl() == Control::None)
            Log::Error("Action '{}' is bound to the unknown control '{}'", name, binding.path);
    // `enabled` must be set by now, or ReadVector would give zero. Recording a held control as
    // down keeps the next change from counting as a new press.
    watch_.down = Length(ReadVector()) >= Controls::kPressPoint;
    Service<InputSystem>().controls.onChange.Subscribe(&watch_, [this] { OnControlChanged(); });
}

void InputAction::Disable() {
    if (!std::exchange(watch_.enabled, false)) return;
    Service<InputSystem>().controls.onChange.Unsubscribe(&watch_);
    // Runs after `enabled` is cleared, so listeners of onCancelled already see a disabled action
    // with a zero value.
    Cancel();
}

Vec2 InputAction::ReadVector() const {
    if (!IsEnabled()) return {};
    const ControlState& controls = Service<InputSystem>().controls;
    Vec2 strongest;
    for (size_t i = 0; i < bindings.size();) {
        Vec2 value = ValueOf(bindings[i], controls);
        // Parts belong to the binding they directly follow, so the order of the list matters. If
        // two held keys both read (1, 0) and have the scales -1 and 1, their sum is zero.
        for (++i; i < bindings.size() && bindings[i].IsPart(); ++i) value += ValueOf(bindings[i], controls);
        // Squared lengths suffice for comparing. On a tie the earlier binding wins.
        if (glm::dot(value, value) > glm::dot(strongest, strongest)) strongest = value;
    }
    return strongest;
}

int InputAction::FindBinding(std::string_view id) const {
    const auto found = std::ranges::find(bindings, id, &InputBinding::id);
    return found == bindings.end() ? -1 : static_cast<int>(found - bindings.begin());
}

InputAction::Display InputAction::DisplayOf(int binding, DisplayOptions options) const {
    if (bindings.at(binding).IsComposite()) {
        std::vector<std::string> parts;
        for (int part = binding + 1; part < std::ssize(bindings) && bindings[part].IsPart(); ++part)
            parts.push_back(DisplayOf(part, options).text);
        return {fmt::format("{}", fmt::join(parts, " / "))};
    }
    const Control control = bindings[binding].BoundControl();
    const std::string_view device = Controls::Device(control);
    std::string text = Controls::Label(control);
    if (options == DisplayOptions::WithDevice) text += fmt::format(" [{}]", device);
    return {text, std::string(Controls::IsPad(control) ? Service<InputSystem>().pads.Layout() : device),
            std::string(Controls::Name(control))};
}

void InputAction::SetOverride(int binding, Control control) {
    // Compares the stored override, not the resulting control, so overriding with the default
    // control still counts as a change. The press state is not updated until a control changes.
    if (std::exchange(bindings.at(binding).override_, control) != control) InputActions::onBindingsChanged();
}

void InputAction::OnControlChanged() {
    // The threshold depends on the current state, so a value between the release point and the
    // press point keeps the state it had.
    const bool down = Length(ReadVector()) >= (watch_.down ? Controls::kReleasePoint : Controls::kPressPoint);
    if (std::exchange(watch_.down, down) == down) return;
    if (!down) return Cancel();
    // Set before the call, so a listener that disables the action still triggers onCancelled.
    watch_.performed = true;
    onPerformed();
}

void InputAction::Cancel() {
    // A control that was held during Enable is down but has not performed, so letting it go
    // reports nothing.
    if (std::exchange(watch_.performed, false)) onCancelled();
}
