/*
 * Replaces the text of the rebinding rows with pictures of gamepad controls. On enabling, it
 * subscribes to every active row below it and has each update its display. A row's event brings a
 * layout and a control path: the layout picks the set of pictures, the path the picture within it.
 * Where there is none, the text is shown.
 */
#include "vehicle/Scripts/UI/Motra_GamepadIcons.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

Shared<Texture> Motra_GamepadIcons::GamepadIcons::GetSprite(std::string_view controlPath) const {
    // Paths must match exactly. The pairs hold references, so building the table copies no
    // textures' handles.
    const std::pair<std::string_view, const Shared<Texture>&> pictures[] = {
        {"buttonSouth", buttonSouth},
        {"buttonNorth", buttonNorth},
        {"buttonEast", buttonEast},
        {"buttonWest", buttonWest},
        {"start", startButton},
        {"select", selectButton},
        {"leftTrigger", leftTrigger},
        {"leftTriggerButton", leftTrigger},
        {"rightTrigger", rightTrigger},
        {"rightTriggerButton", rightTrigger},
        {"leftShoulder", leftShoulder},
        {"rightShoulder", rightShoulder},
        {"dpad", dpad},
        {"dpad/up", dpadUp},
        {"dpad/down", dpadDown},
        {"dpad/left", dpadLeft},
        {"dpad/right", dpadRight},
        {"leftStick", leftStick},
        {"rightStick", rightStick},
        {"leftStickPress", leftStickPress},
        {"rightStickPress", rightStickPress},
    };
    for (const auto& [path, picture] : pictures)
        if (path == controlPath) return picture;
    return nullptr;
}

void Motra_GamepadIcons::OnEnable() {
    for (Motra_UI_RebindInput* row : Object().GetAllInChildren<Motra_UI_RebindInput>()) {
        // Unsubscribing first keeps a row from being subscribed twice when this is enabled again.
        row->updateBindingUIEvent.Unsubscribe(this);
        row->updateBindingUIEvent.Subscribe(this, &Self::OnUpdateBindingDisplay);
        row->UpdateBindingDisplay();
    }
}

Shared<Texture> Motra_GamepadIcons::PictureOf(const InputAction::Display& display) const {
    using namespace InputLayout;
    // Tested first, because a layout with shapes may also count as a general gamepad, which would
    // give it the pictures with letters.
    if (IsBasedOn(display.layout, kShapesGamepad)) return ps4.GetSprite(display.controlPath);
    return IsBasedOn(display.layout, kGamepad) ? xbox.GetSprite(display.controlPath) : nullptr;
}

void Motra_GamepadIcons::OnUpdateBindingDisplay(Motra_UI_RebindInput& row, const InputAction::Display& display) {
    if (display.layout.empty() || display.controlPath.empty() || !row.bindingText) return;
    SceneObject& text = row.bindingText->Object();
    SceneObject* holder = text.Parent()->FindChild("ActionBindingIcon");
    Image* icon = holder ? holder->Get<Image>() : nullptr;
    if (!icon) return;

    icon->sprite = PictureOf(display);
    // Both are set every time, so a row rebound from a gamepad to a key gets its text back.
    holder->SetActive(icon->sprite != nullptr);
    text.SetActive(icon->sprite == nullptr);
}
