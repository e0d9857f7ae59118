#pragma once

#include "engine/input/InputAction.h"
#include "engine/input/InputRebind.h"
#include "vehicle/Scripts/Base/Motra_UIComponent.h"

class Label;

/// Shows one binding of an action, and on request binds the next control that the player presses. It stores nothing.
class Motra_UI_RebindInput : public Motra_UIComponent {
    COMPONENT(Motra_UI_RebindInput, Motra_UIComponent)
public:
    /// Names an action of `Motra_InputActions`.
    struct ActionReference {
        std::string map, name;

        InputAction* Find() const;

        FIELDS(map, name)
    };

    ActionReference actionReference;
    std::string bindingId;
    InputAction::DisplayOptions displayStringOptions = InputAction::DisplayOptions::ControlOnly;
    Ref<Label> actionLabel, bindingText;
    Ref<SceneObject> rebindOverlay;  ///< shown while it waits; rows may share it
    Ref<Label> rebindPrompt;

    Event<Motra_UI_RebindInput&, const InputAction::Display&> updateBindingUIEvent;
    Event<Motra_UI_RebindInput&, InputRebind&> startRebindEvent, stopRebindEvent;

    InputRebind* ongoingRebind() const { return rebind_.get(); }
    /// A composite asks for each of its parts in turn.
    void StartInteractiveRebind();
    void ResetToDefault();
    void UpdateActionLabel();
    void UpdateBindingDisplay();

    void OnFieldsWritten() override { Refresh(); }

    FIELDS(actionReference, bindingId, displayStringOptions, actionLabel, bindingText, rebindOverlay, rebindPrompt,
           updateBindingUIEvent, startRebindEvent, stopRebindEvent)

private:
    struct Binding {
        InputAction& action;
        int index;

        Binding Next() const { return {action, index + 1}; }
        bool IsComposite() const { return action.bindings[index].IsComposite(); }
        bool IsPart() const { return index < std::ssize(action.bindings) && action.bindings[index].IsPart(); }
    };

    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    std::optional<Binding> ResolveActionAndBinding() const;
    void PerformInteractiveRebind(Binding binding, bool allCompositeParts);
    void ShowPrompt(Binding binding);
    void EndRebind(InputAction& action);

    std::unique_ptr<InputRebind> rebind_;
};
