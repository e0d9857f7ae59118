/*
 * Finds an action and one of its bindings by name and ID, shows that binding, and runs the wait
 * for a new control. A rebind goes from resolving the binding through PerformInteractiveRebind to
 * EndRebind, which both outcomes, cancelled and completed, pass through. The pending operation
 * lives in rebind_, which is empty whenever nothing is awaited. Actions are looked up afresh on
 * each use, so a missing asset or action merely leaves the row blank.
 */
#include "vehicle/Scripts/UI/Motra_UI_RebindInput.h"

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "vehicle/Data/Motra_InputActions.h"

InputAction* Motra_UI_RebindInput::ActionReference::Find() const {
    const Shared<Motra_InputActions> asset = Motra_InputActions::Instance();
    return asset ? asset->inputActions.Find(map, name) : nullptr;
}

void Motra_UI_RebindInput::OnEnable() {
    InputActions::onBindingsChanged.Subscribe(this, &Self::UpdateBindingDisplay);
    Refresh();
}

void Motra_UI_RebindInput::OnDisable() {
    InputActions::onBindingsChanged.Unsubscribe(this);
    // Cancelling runs EndRebind, so the overlay is hidden and the action enabled again.
    if (rebind_) rebind_->Cancel();
}

void Motra_UI_RebindInput::Refresh() {
    UpdateActionLabel();
    UpdateBindingDisplay();
}

void Motra_UI_RebindInput::UpdateActionLabel() {
    if (actionLabel) actionLabel->SetText(actionReference.Find() ? actionReference.name : "");
}

void Motra_UI_RebindInput::UpdateBindingDisplay() {
    const InputAction* action = actionReference.Find();
    // Without an action or a matching binding the index is -1; the text is then emptied, and
    // listeners still get the event.
    const int index = action ? action->FindBinding(bindingId) : -1;
    const InputAction::Display display =
        index >= 0 ? action->DisplayOf(index, displayStringOptions) : InputAction::Display();
    if (bindingText) bindingText->SetText(display.text);
    updateBindingUIEvent(*this, display);
}

std::optional<Motra_UI_RebindInput::Binding> Motra_UI_RebindInput::ResolveActionAndBinding() const {
    InputAction* action = actionReference.Find();
    if (!action || bindingId.empty()) return {};
    // Only an ID that matches nothing is logged; a missing action or an empty ID is passed over in
    // silence.
    if (const int index = action->FindBinding(bindingId); index >= 0) return Binding{*action, index};
    Log::Error("Cannot find binding with ID '{}' on '{}'", bindingId, action->name);
    return {};
}

void Motra_UI_RebindInput::ResetToDefault() {
    const std::optional<Binding> binding = ResolveActionAndBinding();
    if (!binding) return;
    if (binding->IsComposite()) {
        // Parts directly follow their composite: with the composite at 0 and parts at 1 to 4, the
        // loop clears 1 to 4 and stops at 5.
        for (Binding part = binding->Next(); part.IsPart(); ++part.index) part.action.RemoveOverride(part.index);
    } else {
        binding->action.RemoveOverride(binding->index);
    }
    UpdateBindingDisplay();
}

void Motra_UI_RebindInput::StartInteractiveRebind() {
    const std::optional<Binding> binding = ResolveActionAndBinding();
    if (!binding) return;
    // A composite is never awaited itself; the wait starts at its first part, and one without
    // parts starts nothing.
    if (!binding->IsComposite())
        PerformInteractiveRebind(*binding, false);
    else if (binding->Next().IsPart())
        PerformInteractiveRebind(binding->Next(), true);
}

void Motra_UI_RebindInput::PerformInteractiveRebind(Binding binding, bool allCompositeParts) {
    // The cancel handler empties rebind_ through EndRebind before the new operation takes its
    // place.
    if (rebind_) rebind_->Cancel();
    rebind_ = std::make_unique<InputRebind>(binding.action, binding.index);
    rebind_->onCancel.Subscribe(this, [=, this] { EndRebind(binding.action); });
    rebind_->onComplete.Subscribe(this, [=, this] {
        EndRebind(binding.action);
        // For parts at 4 and 5, completing 4 starts 5, and completing 5 ends the chain. A cancel
        // ends it at once.
        if (allCompositeParts && binding.Next().IsPart()) PerformInteractiveRebind(binding.Next(), true);
    });

    // This comes first: it cancels any other row's wait, which hides the overlay and enables that row's action.
    rebind_->Start();
    binding.action.Disable();
    ShowPrompt(binding);
    startRebindEvent(*this, *rebind_);
}

void Motra_UI_RebindInput::ShowPrompt(Binding binding) {
    const std::string part =
        binding.IsPart() ? fmt::format("Binding '{}'. ", binding.action.bindings[binding.index].name) : "";
    if (rebindOverlay) rebindOverlay->SetActive(true);
    if (rebindPrompt)
        rebindPrompt->SetText(fmt::format("{}Waiting for {} input...", part, rebind_->ExpectedControlType()));
    // The row's own text is the last resort, when nothing else would show the wait; EndRebind
    // writes the binding back over it.
    if (!rebindOverlay && !rebindPrompt && !startRebindEvent.HasListeners() && bindingText)
        bindingText->SetText("<Waiting...>");
}

void Motra_UI_RebindInput::EndRebind(InputAction& action) {
    // From here on ongoingRebind() is null, while listeners to the stop event still receive the
    // ended operation.
    const std::unique_ptr<InputRebind> ended = std::move(rebind_);
    action.Enable();
    if (rebindOverlay) rebindOverlay->SetActive(false);
    stopRebindEvent(*this, *ended);
    UpdateBindingDisplay();
}
