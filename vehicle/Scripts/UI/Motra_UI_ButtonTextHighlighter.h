/*
 * Eases a label's colour each frame towards one of two colours, picked by a hovering flag that the
 * pointer events set and clear. The label's own colour at creation becomes the resting one, and
 * enabling or disabling snaps back to it.
 */
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/PointerListeners.h"
#include "engine/ui/StateAnimation.h"
#include "vehicle/Scripts/Base/Motra_UIComponent.h"

/// Fades a button's text to another colour while the pointer is over it.
class Motra_UI_ButtonTextHighlighter : public Motra_UIComponent, public HoverListener {
    COMPONENT(Motra_UI_ButtonTextHighlighter, Motra_UIComponent)
public:
    Ref<Label> text;
    Ref<StateAnimation> animator;
    Color defaultTextColor = Colors::white, targetTextColor = Colors::black;
    bool hovering = false;
    float speed = 10;

    FIELDS(text, animator, defaultTextColor, targetTextColor, hovering, speed)

private:
    void OnCreate() override {
        text = Object().GetInChildren<Label>();
        animator = Object().GetInChildren<StateAnimation>();
        if (text) defaultTextColor = text->color;
    }

    void OnEnable() override { Rest(); }
    void OnDisable() override { Rest(); }

    void OnFrame() override {
        // Each frame covers a share of the gap that is left: at speed 10 and a frame of 0.02 s
        // that is a fifth, so the fade starts fast and slows down.
        if (text)
            text->color = Lerp(text->color, hovering ? targetTextColor : defaultTextColor, Clock::FrameTime() * speed);
    }

    void OnPointerEnter(const PointerEvent&) override {
        hovering = true;
        if (animator) animator->Restart();
    }

    void OnPointerExit(const PointerEvent&) override { hovering = false; }

    void Rest() {
        hovering = false;
        if (text) text->color = defaultTextColor;
    }
};
