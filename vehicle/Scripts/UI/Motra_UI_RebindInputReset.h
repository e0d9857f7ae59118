#pragma once

#include "vehicle/Scripts/UI/Motra_UI_RebindInput.h"

/// Gives a set of rows their default bindings back.
class Motra_UI_RebindInputReset : public Motra_UIComponent {
    COMPONENT(Motra_UI_RebindInputReset, Motra_UIComponent)
public:
    std::vector<Ref<Motra_UI_RebindInput>> rebindInputs;

    void OnClick() {
        for (Motra_UI_RebindInput* row : rebindInputs)
            if (row) row->ResetToDefault();
    }

    FIELDS(rebindInputs)
};
