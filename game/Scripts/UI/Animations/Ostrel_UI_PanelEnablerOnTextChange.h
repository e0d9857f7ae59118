#pragma once

#include "game/Scripts/UI/Animations/Ostrel_UI_ChangePopper.h"

class WidgetGroup;

/// Pops a panel into view when one of its texts changes, and lets it fade once they rest.
class Ostrel_UI_PanelEnablerOnTextChange : public Ostrel_UI_ChangePopper {
    COMPONENT(Ostrel_UI_PanelEnablerOnTextChange, Ostrel_UI_ChangePopper)
public:
    Ref<WidgetGroup> targetPanel;
    std::vector<Ref<Label>> text;  ///< by default all below

    FIELDS(targetPanel, text)

private:
    void OnLateFrame() override;
    Routine FadeIn();
};
