#pragma once

#include "engine/ui/PointerListeners.h"
#include "game/Scripts/Base/AOstrel_Component.h"

/// An effect that plays while the pointer is on its widget.
class Ostrel_UI_Highlighter : public AOstrel_Component, public HoverListener {
    COMPONENT(Ostrel_UI_Highlighter, AOstrel_Component)
public:
    bool highlighting = false;

    FIELDS(highlighting)

private:
    /// Ends the effect at once.
    virtual void Rest() = 0;

    void OnEnable() override { OnDisable(); }
    void OnDisable() override {
        highlighting = false;
        Rest();
    }
    void OnPointerEnter(const PointerEvent&) override { highlighting = true; }
    void OnPointerExit(const PointerEvent&) override { highlighting = false; }
};
