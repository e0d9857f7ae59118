#pragma once

#include "engine/ui/Dropdown.h"
#include "vehicle/Scripts/Base/Motra_UIComponent.h"

/// The base of the options that are a drop-down list. Each shows its setting as it is enabled; content binds the list
/// to the option's setter.
class Motra_UI_Choice : public Motra_UIComponent {
    COMPONENT(Motra_UI_Choice, Motra_UIComponent)
public:
    Ref<Dropdown> dropdown;  ///< by default its object's

    FIELDS(dropdown)

protected:
    /// One that the list does not have leaves the list as it is.
    virtual int CurrentItem() = 0;

    void ShowCurrentItem() {
        if (!dropdown) dropdown = Object().Get<Dropdown>();
        const int item = CurrentItem();
        if (dropdown && item >= 0 && item < std::ssize(dropdown->Options())) dropdown->SetValueSilently(item);
    }

private:
    void OnEnable() override { ShowCurrentItem(); }
};
