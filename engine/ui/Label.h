#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextBlock.h"

/// UTF-8 text, with the tags of `Markup`. Icons are characters too.
class Label : public Graphic, public SizedContent {
    COMPONENT(Label, Graphic)
public:
    Label() { catchesPointer = false; }

    Color shadow = Colors::clear;  ///< sets text off from a busy scene

    const std::string& GetText() const { return text_; }
    /// The same text again costs a comparison.
    void SetText(std::string_view text);
    /// Without its tags.
    std::string PlainText() const;

    const TextStyle& Style() const { return style_; }
    /// Do not keep the result.
    TextStyle& EditStyle();

    /// The text as it is set in the widget's rectangle.
    const TextBlock& Block() { return BlockIn(GetWidget().Size()); }

    float ContentWidth() override;
    float ContentHeight(float width) override;

    void OnFieldsWritten() override { EditStyle(); }
    FIELDS(shadow, text_, style_)

private:
    void Draw(Sketch& sketch, const Easel& easel, Color shown) override;
    size_t LookFingerprint() const override;
    void DrawLetters(Sketch& sketch, const Easel& easel, Vec2 offset, Color base, bool colored) const;
    TextBlock& UnfittedBlock();
    const TextBlock& BlockIn(Vec2 room);

    std::string text_;
    TextStyle style_;
    uint32_t revision_ = 1, blockRevision_ = 0;
    std::optional<Vec2> fittedInto_;
    TextBlock block_;
};
