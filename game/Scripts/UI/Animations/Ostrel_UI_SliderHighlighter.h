#pragma once

#include "engine/ui/PointerListeners.h"
#include "game/Scripts/Base/AOstrel_Component.h"

class Image;

/// Sweeps a gleam across a widget, once each time that the pointer comes onto it.
class Ostrel_UI_SliderHighlighter : public AOstrel_Component, public HoverListener {
    COMPONENT(Ostrel_UI_SliderHighlighter, AOstrel_Component)
public:
    Ref<Image> slider;
    bool highlighting = false, animating = false, animatedOnce = false;

    FIELDS(slider, highlighting, animating, animatedOnce)

private:
    void OnCreate() override;
    void OnEnable() override { Rest(); }
    void OnDisable() override { Rest(); }
    void OnFrame() override;
    void OnPointerEnter(const PointerEvent&) override { highlighting = true; }
    void OnPointerExit(const PointerEvent&) override { highlighting = animatedOnce = false; }

    void Rest();
    Routine Sweep();

    Vec2 defaultPosition_{};
};
