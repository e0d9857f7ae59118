/*
 * Turns marked-up text into letters measured in ems, breaks them into lines and places those in a
 * rectangle. SetText comes first, since it fills style_ and letters_; Measure or FitInto then sets
 * fontSize_ and lines_, from which sizes and positions are worked out. Widths stay in ems until
 * multiplied by fontSize_, so shrinking needs new line breaks but no new letters.
 */
#include "engine/ui/TextBlock.h"

#include "engine/core/Services.h"
#include "engine/ui/Letters.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Utf8.h"

namespace {

constexpr float kSlack = 0.01f;  // canvas units: a block must fit the size that was measured for it
constexpr float kSmallestShrink = 0.6f, kShrinkStep = 0.04f;
constexpr float kCapHeight = 0.727f;  // ems

bool IsDigit(char32_t code) { return code >= '0' && code <= '9'; }

}  // namespace

void TextBlock::SetText(std::string_view text, const TextStyle& style) {
    // Stored before any letter is made, because MakeLetter reads tracking and evenDigits from it.
    style_ = style;
    ellipsis_ = MakeLetter(U'…', style.bold, {});
    letters_.clear();
    for (const auto& [code, bold, color] : Markup::Parse(text, style.literal)) {
        const Letter letter = MakeLetter(code, bold || style.bold, color);
        // Kerning goes into the advance of the letter before. With even digits a pair that touches
        // a digit is not kerned, or the number would shift as its digits change.
        if (!letters_.empty() && !(style.evenDigits && (IsDigit(code) || IsDigit(letters_.back().code))))
            letters_.back().advance += Service<Fonts>().Kerning(letters_.back().glyph, letter.glyph);
        letters_.push_back(letter);
    }
    JoinLetters();
}

void TextBlock::JoinLetters() {
    // Below the combining accents every character is a letter of its own, and most labels are of those alone.
    constexpr char32_t kFirstThatMayJoin = 0x300;
    if (std::ranges::none_of(letters_, [](const Letter& letter) { return letter.code >= kFirstThatMayJoin; })) return;
    std::string plain;
    std::vector<size_t> startsAt;  // of each character, in bytes
    for (const Letter& letter : letters_) {
        startsAt.push_back(plain.size());
        Utf8::Append(plain, letter.code);
    }
    // All are marked as joined, then the mark is cleared wherever a reader's letter starts. For
    // "e" and U+0301, startsAt is 0 and 1 and the only end is 3, so the accent stays joined.
    for (Letter& letter : letters_) letter.joinsBefore = true;
    letters_.front().joinsBefore = false;
    for (const size_t end : Letters::Ends(plain))
        if (const auto next = std::ranges::lower_bound(startsAt, end); next != startsAt.end() && *next == end)
            letters_[next - startsAt.begin()].joinsBefore = false;
}

TextBlock::Letter TextBlock::MakeLetter(char32_t code, bool bold, std::optional<Color> color) const {
    Fonts& fonts = Service<Fonts>();
    const Glyph glyph = fonts.Find(code < ' ' ? ' ' : code, bold);
    float advance = glyph.advance;
    // Control characters borrow the space's glyph; a tab is four spaces wide and the others, line
    // breaks included, take no width.
    if (code < ' ') advance = code == '\t' ? 4 * advance : 0;
    if (style_.evenDigits && IsDigit(code)) advance = fonts.Find('0', bold).advance;
    // The indent centres the glyph in its widened advance: a digit 0.4 wide in a slot of 0.6,
    // without tracking, starts 0.1 in.
    return {code, glyph, color, advance + style_.tracking, (advance - glyph.advance + style_.tracking) / 2};
}

Vec2 TextBlock::Measure(float width) {
    fontSize_ = style_.size;
    BreakLines(width);
    return Size();
}

void TextBlock::FitInto(Vec2 room) {
    // One line may be taller than its rectangle: it is the leading that sticks out.
    const auto fits = [&] {
        const Vec2 size = Size();
        return size.x <= room.x + kSlack && (lines_.size() == 1 || size.y <= room.y + kSlack);
    };
    Measure(room.x);
    if (style_.overflow == Overflow::Spill) return;
    // Tries 0.96, 0.92 and so on down to 0.6; the half step of tolerance below keeps rounding from
    // skipping the last. Lines are broken anew each time, as a smaller size fits more ems.
    for (float share = 1 - kShrinkStep; style_.overflow == Overflow::Shrink && !fits(); share -= kShrinkStep) {
        if (share < kSmallestShrink - kShrinkStep / 2) break;
        fontSize_ = style_.size * share;
        BreakLines(room.x);
    }
    if (!fits()) CutTo(room);
}

void TextBlock::BreakLines(float width) {
    const float limit = style_.wrap ? (width + kSlack) / fontSize_ : std::numeric_limits<float>::infinity();
    lines_.clear();
    // The `<=` gives an empty text one empty line, and a text that ends in a line break an empty
    // last line.
    for (size_t first = 0; first <= letters_.size();) {
        const size_t end = LineEnd(first, limit);
        lines_.push_back({first, end, WidthOf(first, end)});
        const bool endsAtBlank = end == letters_.size() || letters_[end].code <= ' ';
        // Skips the space or line break that ended the line. At the end of the text it steps past
        // the size, which ends the loop; a break inside a word skips nothing.
        first = end + endsAtBlank;
    }
}

/// At a line break, else at the last space that leaves a line that fits, else inside the word.
size_t TextBlock::LineEnd(size_t first, float limit) const {
    size_t lastSpace = first;
    float width = 0;
    for (size_t i = first; i < letters_.size(); ++i) {
        if (letters_[i].code == '\n') return i;
        width += letters_[i].advance;
        // A space never overflows a line, it only marks a place to break. One at `first` does not
        // count, since breaking there would leave the line empty.
        if (letters_[i].code == ' ')
            lastSpace = i;
        else if (width > limit && i > first)
            return lastSpace > first ? lastSpace : LetterStart(first, i);
    }
    return letters_.size();
}

/// Where the letter that holds character `i` begins, or if that is `first`, where the next begins.
size_t TextBlock::LetterStart(size_t first, size_t i) const {
    size_t start = i;
    while (start > first && letters_[start].joinsBefore) --start;
    // Returning `first` would keep BreakLines on the same spot forever, so a letter wider than the
    // line is kept whole and sticks out.
    if (start > first) return start;
    while (i < letters_.size() && letters_[i].joinsBefore) ++i;
    return i;
}

float TextBlock::WidthOf(size_t first, size_t end) const {
    while (style_.wrap && end > first && letters_[end - 1].code == ' ') --end;
    float width = 0;
    for (size_t i = first; i < end; ++i) width += letters_[i].advance;
    return width;
}

Vec2 TextBlock::Size() const {
    float width = 0;
    for (const Line& line : lines_) width = std::max(width, line.width);
    return Vec2(width, lines_.size() * style_.lineHeight) * fontSize_;
}

void TextBlock::CutTo(Vec2 room) {
    // At least one line is kept however low the room is, so back() below has a line to mark.
    const auto fitting = static_cast<size_t>(Clamp((room.y + kSlack) / (style_.lineHeight * fontSize_), 1, 1e6f));
    if (lines_.size() > fitting) {
        lines_.resize(fitting);
        lines_.back().cut = true;
    }
    const float limit = (room.x + kSlack) / fontSize_;
    for (Line& line : lines_) {
        line.cut |= line.width > limit;
        if (!line.cut) continue;
        // The ellipsis is counted before letters are dropped, so that they make room for it.
        // Dropping goes on past spaces and through a letter's accents, so the ellipsis follows a
        // whole letter.
        line.width += ellipsis_.advance;
        const auto splitsALetter = [&] { return line.end < letters_.size() && letters_[line.end].joinsBefore; };
        while (line.end > line.first && (line.width > limit || letters_[line.end - 1].code == ' ' || splitsALetter()))
            line.width -= letters_[--line.end].advance;
    }
}

Vec2 TextBlock::LineOrigin(size_t line, const Rect& area) const {
    const Vec2 anchor = area.At(style_.align);
    const float top = lines_.size() * style_.lineHeight * (1 - style_.align.y);
    // Centres the capitals in the line's height. Two lines of 1.25 with align.y 0.5 have their top
    // at 1.25, so the first baseline is 1.25 - 0.625 - 0.3635 = 0.2615 ems above the anchor.
    const float baseline = top - (line + 0.5f) * style_.lineHeight - kCapHeight / 2;
    return anchor + Vec2(-lines_[line].width * style_.align.x, baseline) * fontSize_;
}

Rect TextBlock::BoundsIn(const Rect& area) const {
    const Vec2 size = Size(), corner = area.At(style_.align) - size * style_.align;
    return {corner, corner + size};
}
