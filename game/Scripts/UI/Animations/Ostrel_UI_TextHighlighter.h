#pragma once

#include "game/Scripts/UI/Animations/Ostrel_UI_Highlighter.h"

class Button;
class Label;

/// Tints a button's text while the pointer is on it.
class Ostrel_UI_TextHighlighter : public Ostrel_UI_Highlighter {
    COMPONENT(Ostrel_UI_TextHighlighter, Ostrel_UI_Highlighter)
public:
    Ref<Label> text;
    Color defaultColor = Colors::white, highlightColor = Colors::black;

    // For builders

    /// Takes the first label below, and its colour for both.
    void ApplyDefaults();
    void GetCurrentTextColorAsDefault();
    void InvertHighlightColor();
    /// By the mean difference of red, green and blue.
    static bool IsColorSimilar(Color colorA, Color colorB, float threshold);

    FIELDS(text, defaultColor, highlightColor)

private:
    void OnCreate() override;
    void OnFrame() override;
    void Rest() override;

    Ref<Button> button_;
};
