#pragma once

#include "engine/ui/Label.h"
#include "game/Scripts/UI/Animations/Ostrel_UI_ChangePopper.h"

/// Pops a label when its text changes.
class Ostrel_UI_TextPopperOnTextChange : public Ostrel_UI_ChangePopper {
    COMPONENT(Ostrel_UI_TextPopperOnTextChange, Ostrel_UI_ChangePopper)
public:
    Ref<Label> text;  ///< by default the one on this object

    FIELDS(text)

private:
    void OnLateFrame() override {
        if (Cached(text, [this] { return Object().Get<Label>(); })) Watch({&text, 1}, text->Object());
    }
};
