/*
 * Blends a label's colour towards highlightColor while highlighting holds, and back to
 * defaultColor otherwise. OnCreate captures the default that OnFrame and Rest return to, so a
 * colour put on the label later is blended away.
 */
#include "game/Scripts/UI/Animations/Ostrel_UI_TextHighlighter.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Scripts/Ostrel.h"

namespace {

constexpr float kBlendRate = 25;

std::string Describe(Color color) {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

}  // namespace

void Ostrel_UI_TextHighlighter::OnCreate() {
    button_ = Object().GetInParents<Button>();
    if (text) defaultColor = text->color;
}

void Ostrel_UI_TextHighlighter::Rest() {
    if (text) text->color = defaultColor;
}

void Ostrel_UI_TextHighlighter::OnFrame() {
    // The flag itself is cleared, so a button that becomes interactable again stays plain until
    // highlighting is set anew.
    if (button_ && !button_->IsInteractable()) highlighting = false;
    const Color wanted = highlighting ? highlightColor : defaultColor;
    // Each frame covers a share of what is left: at 100 frames a second that is 25 * 0.01, a
    // quarter.
    if (text && text->color != wanted) text->color = Lerp(text->color, wanted, kBlendRate * Clock::RealFrameTime());
}

void Ostrel_UI_TextHighlighter::ApplyDefaults() {
    text = Object().GetInChildren<Label>(Search::InactiveToo);
    if (!text)
        return Ostrel::DebugLogError(
            "Text component couldn't found for this {}! Ostrel_UI_TextHighlighter needs a target text to work with. "
            "Please select the text component...",
            Object().name);
    defaultColor = highlightColor = text->color;
}

void Ostrel_UI_TextHighlighter::GetCurrentTextColorAsDefault() {
    if (!text) return Ostrel::DebugLogError("No text is set on {}!", Object().name);
    defaultColor = text->color;
    Ostrel::DebugLog("Default color updated to: {}", Describe(defaultColor));
}

void Ostrel_UI_TextHighlighter::InvertHighlightColor() {
    // Alpha is kept: a default of (0.2, 0.5, 1, 0.8) gives (0.8, 0.5, 0, 0.8).
    highlightColor = {1 - defaultColor.r, 1 - defaultColor.g, 1 - defaultColor.b, defaultColor.a};
    Ostrel::DebugLog("Highlight color set to inverted default color: {}", Describe(highlightColor));
}

bool Ostrel_UI_TextHighlighter::IsColorSimilar(Color colorA, Color colorB, float threshold) {
    const Color difference = colorA + colorB * -1;
    // Alpha does not count. Differences of 0.3, 0 and 0 average 0.1, which passes a threshold of
    // 0.15.
    return (std::abs(difference.r) + std::abs(difference.g) + std::abs(difference.b)) / 3 <= threshold;
}
