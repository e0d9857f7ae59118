#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "game/Scripts/UI/Ostrel_Widgets.h"

/// A scene may leave out any control of the debug tools, so these all take null.
namespace Ostrel_DebugControls {

using Ostrel_Widgets::Write;

inline void Allow(Interactive* control, bool interactable) {
    if (control) control->interactable = interactable;
}

/// Follows a state that was changed elsewhere; no handler runs.
inline void Mirror(Toggle* toggle, bool on) {
    if (toggle) toggle->SetOnSilently(on);
}

inline void SetUp(Slider* slider, float min, float max, float value) {
    if (!slider) return;
    slider->SetRange(min, max);
    slider->SetValueSilently(value);
}

template <class Owner, class Handler>
void OnClick(Button* button, Owner* owner, Handler handler) {
    if (button) button->onClick.Subscribe(owner, handler);
}

template <class Control, class Owner, class Handler>
void OnChange(const Ref<Control>& control, Owner* owner, Handler handler) {
    if (control) control->onChanged.Subscribe(owner, handler);
}

/// Lists the entries that `nameOf` has a name for. Gives the entry's index for each row.
template <class Entries, class NameOf>
std::vector<int> ListNamed(Dropdown* dropdown, const Entries& entries, NameOf nameOf) {
    std::vector<std::string> names;
    std::vector<int> indices;
    for (int index = 0; index < std::ssize(entries); ++index) {
        const std::string* name = nameOf(entries[index]);
        if (!name) continue;
        names.push_back(*name);
        indices.push_back(index);
    }
    if (dropdown) dropdown->SetOptions(std::move(names));
    return indices;
}

/// With the rows that `ListNamed` gave; -1 if nothing is chosen.
inline int Chosen(const Dropdown* dropdown, const std::vector<int>& rows) {
    return dropdown && dropdown->Value() < std::ssize(rows) ? rows[dropdown->Value()] : -1;
}

/// 0 below 30 frames a second, 1 below 60, else 2. It goes by the figure as it is shown, to one decimal.
inline int GradeFrameRate(float fps) { return (fps >= 29.95f) + (fps >= 59.95f); }

}  // namespace Ostrel_DebugControls
