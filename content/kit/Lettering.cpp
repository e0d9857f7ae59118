/*
 * Turns text into line segments by looking each character up in a table of pen strokes on a grid 4
 * wide and 6 high. Height finds the scale at which the whole line fits the box, and Strokes uses
 * that same scale to place the glyphs, so the two agree. The result is centred on the origin, with
 * y pointing up.
 */
#include "content/kit/Lettering.h"

#include <array>

namespace {

// In grid units. An advance of 6 for a width of 4 leaves a gap of 2 between letters.
constexpr float kWidth = 4, kHeight = 6, kAdvance = 6;
// A character's position here is its index in kGlyphs, so the two must be kept in the same order
// and changed together.
constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

/// Each pair of digits is a point's x and y; a space lifts the pen.
constexpr std::array<std::string_view, kCharacters.size()> kGlyphs{"002640 1232",
                                                                   "0006364544334241300003 0333",
                                                                   "4536160501103041",
                                                                   "00063645413000",
                                                                   "46060040 0333",
                                                                   "460600 0333",
                                                                   "45361605011030414323",
                                                                   "0006 4046 0343",
                                                                   "2026 1030 1636",
                                                                   "4641301001",
                                                                   "0006 460340",
                                                                   "060040",
                                                                   "0006234640",
                                                                   "00064046",
                                                                   "100105163645413010",
                                                                   "00063645443303",
                                                                   "100105163645413010 2240",
                                                                   "00063645443303 2340",
                                                                   "453616050413334241301001",
                                                                   "0646 2026",
                                                                   "060110304146",
                                                                   "062046",
                                                                   "0610243046",
                                                                   "0046 0640",
                                                                   "062346 2320",
                                                                   "06460040",
                                                                   "100105163645413010",
                                                                   "152620",
                                                                   "05163645440040",
                                                                   "05163645443323 334241301001",
                                                                   "30360242",
                                                                   "460604344341301001",
                                                                   "36160501103041423303",
                                                                   "064610",
                                                                   "13040516364544331302011030414233",
                                                                   "10304145361605041343"};

// The last letter has no gap after it: three characters take 2 * 6 + 4 = 16 units. Blanks count
// like letters. Expects at least one character.
float WidthInUnits(std::string_view text) { return (text.size() - 1.f) * kAdvance + kWidth; }

}  // namespace

// The box's height is the limit for short texts, its width for long ones. Three characters in a
// box of 8 by 4 could be 8 * 6 / 16 = 3 high, so the width decides.
float Lettering::Height(std::string_view text, Vec2 box) {
    return std::min(box.y, box.x * kHeight / WidthInUnits(text));
}

std::vector<Lettering::Stroke> Lettering::Strokes(std::string_view text, Vec2 box) {
    const float unit = Height(text, box) / kHeight;
    std::vector<Stroke> strokes;
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t index = kCharacters.find(text[i]);
        // Skips the strokes but not the place, since the position comes from `i`. Lower case
        // letters are blank too.
        if (index == std::string_view::npos) continue;
        const std::string_view glyph = kGlyphs[index];
        // The glyph's lower left corner, still in grid units, after moving the middle of the line
        // to the origin. For three characters the corners are at x = -8, -2 and 4.
        const Vec2 corner = Vec2(i * kAdvance, 0) - Vec2(WidthInUnits(text), kHeight) / 2.f;
        const auto point = [&](size_t at) { return (corner + Vec2(glyph[at] - '0', glyph[at + 1] - '0')) * unit; };
        // `at` is the start of a stroke and `at + 2` its end, or a space. For "002640 1232" the
        // strokes are 00 to 26 and 26 to 40; at 40 the space follows, so the step is 3 instead of
        // 2, and 12 to 32 comes next. A stray or doubled space would shift the pairs.
        for (size_t at = 0; at + 2 < glyph.size(); at += glyph[at + 2] == ' ' ? 3 : 2)
            if (glyph[at + 2] != ' ') strokes.push_back({point(at), point(at + 2)});
    }
    return strokes;
}
