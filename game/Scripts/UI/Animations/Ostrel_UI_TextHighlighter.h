#pragma once

#include "engine/ui/PointerListeners.h"
#include "game/Scripts/Base/AOstrel_Component.h"

class Button;
class Label;

/// Tints a button's text while the pointer is on it.
class Ostrel_UI_TextHighlighter : public AOstrel_Component, public HoverListener {
    COMPONENT(Ostrel_UI_TextHighlighter, AOstrel_Component)
public:
    Ref<Label> text;
    Color defaultColor = Colors::white, highlightColor = Colors::black;
    bool highlighting = false;

    // For builders

    /// Takes the first label below, and its colour for both.
    void ApplyDefaults();
    void GetCurrentTextColorAsDefault();
    void InvertHighlightColor();
    /// By the mean difference of red, green and blue.
    static bool IsColorSimilar(Color colorA, Color colorB, float threshold);

    FIELDS(text, defaultColor, highlightColor, highlighting)

private:
    void OnCreate() override;
    void OnEnable() override { Rest(); }
    void OnDisable() override { Rest(); }
    void OnFrame() override;
    void OnPointerEnter(const PointerEvent&) override { highlighting = true; }
    void OnPointerExit(const PointerEvent&) override { highlighting = false; }
    void Rest();

    Ref<Button> button_;
};
