#pragma once

#include "engine/ui/Fonts.h"
#include "engine/ui/Rect.h"

/// What becomes of text that does not fit its rectangle.
enum class Overflow {
    Spill,
    Ellipsis,
    Shrink,  ///< down to 60 % of its size, and then an ellipsis
};

struct TextStyle {
    float size = 22;  ///< of the em, in canvas units
    bool bold = false;
    Vec2 align = Anchor::Left;
    bool wrap = false;
    Overflow overflow = Overflow::Shrink;
    bool literal = false;      ///< tags are shown as they stand
    bool evenDigits = false;   ///< all digits are equally wide, so that a running number stands still
    float tracking = 0;        ///< added between letters, in ems
    float lineHeight = 1.25f;  ///< in ems

    FIELDS(size, bold, align, wrap, overflow, literal, evenDigits, tracking, lineHeight)
};

/// Text set in lines. A line is broken or cut between letters as a reader counts them (`Letters`), never between a
/// letter and its accents.
class TextBlock {
public:
    struct Letter {
        char32_t code;
        Glyph glyph;
        std::optional<Color> color;
        float advance;             ///< in ems, up to the next letter
        float indent;              ///< in ems, from its pen position to the glyph's origin
        bool joinsBefore = false;  ///< is part of the letter before as a reader counts letters, as an accent is
    };
    struct Line {
        size_t first, end;
        float width;       ///< in ems
        bool cut = false;  ///< an ellipsis follows, which is part of the width
    };

    void SetText(std::string_view text, const TextStyle& style);
    /// The size it has when nothing but `width` confines it.
    Vec2 Measure(float width);
    /// Breaks, shrinks and cuts as the style says.
    void FitInto(Vec2 room);

    float FontSize() const { return fontSize_; }
    const std::vector<Letter>& Letters() const { return letters_; }
    const std::vector<Line>& Lines() const { return lines_; }
    const Letter& Ellipsis() const { return ellipsis_; }
    /// Where a line's baseline starts when the block is aligned in `area`.
    Vec2 LineOrigin(size_t line, const Rect& area) const;
    Rect BoundsIn(const Rect& area) const;

private:
    Letter MakeLetter(char32_t code, bool bold, std::optional<Color> color) const;
    void BreakLines(float width);
    size_t LineEnd(size_t first, float limit) const;
    size_t LetterStart(size_t first, size_t i) const;
    float WidthOf(size_t first, size_t end) const;
    Vec2 Size() const;
    void CutTo(Vec2 room);
    void JoinLetters();

    TextStyle style_;
    std::vector<Letter> letters_;
    Letter ellipsis_{};
    std::vector<Line> lines_;
    float fontSize_ = 0;
};
