#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerListeners.h"

/// The base of the controls: it knows whether it is hovered, pressed or disabled, and shows it.
class Interactive : public WidgetPart, public PressListener, public HoverListener {
    COMPONENT(Interactive, WidgetPart)
public:
    bool interactable = true;
    Ref<Graphic> face;  ///< takes the highlights
    Color hoverHighlight{1, 1, 1, 0.1f};
    Color pressHighlight{0, 0, 0, 0.25f};
    float disabledOpacity = 0.38f;  ///< of everything under it, while `interactable` is off

    /// Its own flag, and that of every group above it.
    bool IsInteractable() const;
    bool IsHovered() const { return hovers_ > 0; }
    bool IsPressed() const { return presses_ > 0; }

    FIELDS(interactable, face, hoverHighlight, pressHighlight, disabledOpacity)

protected:
    void OnFrame() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override { ++presses_; }
    void OnPointerUp(const PointerEvent&) override { presses_ = std::max(presses_ - 1, 0); }
    void OnPointerClick(const PointerEvent& event) override;
    /// A click while it is interactable.
    virtual void OnUsed(const PointerEvent&) {}

private:
    void OnPointerEnter(const PointerEvent&) override { ++hovers_; }
    void OnPointerExit(const PointerEvent&) override { hovers_ = std::max(hovers_ - 1, 0); }

    int hovers_ = 0, presses_ = 0;
    float hoverShown_ = 0, pressShown_ = 0;
};
