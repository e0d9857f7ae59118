#pragma once

#include "game/Scripts/UI/Animations/Ostrel_UI_Highlighter.h"

class Image;

/// Sweeps a gleam across a widget, once each time that the pointer comes onto it.
class Ostrel_UI_SliderHighlighter : public Ostrel_UI_Highlighter {
    COMPONENT(Ostrel_UI_SliderHighlighter, Ostrel_UI_Highlighter)
public:
    Ref<Image> slider;
    bool animating = false, animatedOnce = false;

    FIELDS(slider, animating, animatedOnce)

private:
    void OnCreate() override;
    void OnFrame() override;

    void Rest() override;
    Routine Sweep();

    Vec2 defaultPosition_{};
};
