/*
 * Checks how a label's text becomes letters, lines and widths. Markup and broken UTF-8 are tested
 * on plain strings; the rest sets one shared label anew for each measurement and reads its text
 * block or its size. Expected lines rest on the glyph widths noted above the wrapping test, so
 * another font or size would change them.
 */
#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Utf8.h"
#include "tests/kit/WidgetWorld.h"

using testing::ElementsAre;

namespace {

TEST(Markup, FollowsGoodTagsAndShowsBadOnesAsText) {
    // Tags match in either case, and a stray closing tag vanishes, but a tag with a bad value or
    // no end stays as text. Each byte of a broken sequence gives a replacement character of its
    // own, so E2 82 at the end gives two.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a</B><color=red>b</color>", "ab"},
        {"</b></color>a<b>", "a"},
        {"1 < 2 <b>>", "1 < 2 >"},
        {"<color=#12>a<color=>b<size=9>c<b", "<color=#12>a<color=>b<size=9>c<b"},
        {"Æ€😀", "Æ€😀"},
        {"a\xFF\xC0\x80z\xE2\x82", "a���z��"},
        {Markup::Escape("<b>x</b><lt>"), "<b>x</b><lt>"},
    };
    for (const auto& [source, plain] : cases) EXPECT_EQ(Markup::Plain(source), plain);

    // Closing the inner colour goes back to the outer red, not to none; d, outside both, has no
    // colour. The last two digits of a colour are its alpha: 80 is 128 of 255.
    const auto letters = Markup::Parse("<color=#F00>a<b><color=#00FF0080>b</color></b>c</color>d", false);
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_TRUE(letters[1].bold && !letters[2].bold);
    EXPECT_EQ(letters[1].color, Color(0, 1, 0, 128 / 255.f));
    EXPECT_EQ(letters[2].color, Colors::red);
    EXPECT_FALSE(letters[3].color);
}

struct TextTest : testing::Test, WidgetWorld {
    const TextBlock& Set(std::string_view text, Vec2 room, const TextStyle& style) {
        label.GetWidget().SetSize(room);
        label.EditStyle() = style;
        label.SetText(text);
        return label.Block();
    }
    std::vector<std::string> Lines(std::string_view text, Vec2 room, const TextStyle& style) {
        // A reference into the label, so the letters are copied out before the next Set changes
        // the block.
        const TextBlock& block = Set(text, room, style);
        std::vector<std::string> lines;
        for (const TextBlock::Line& line : block.Lines()) {
            lines.emplace_back();
            // end is one past the last letter. The ellipsis is not among the letters, so it is
            // added for a cut line.
            for (size_t i = line.first; i < line.end; ++i) Utf8::Append(lines.back(), block.Letters()[i].code);
            if (line.cut) lines.back() += "…";
        }
        return lines;
    }
    // With no wrapping the label takes the width of its text, whatever size was set.
    float Width(std::string_view text, const TextStyle& style = {}) {
        Set(text, {}, style);
        return label.GetWidget().Size().x;
    }

    Label& label = Make<Label>(canvas);
};

// At size 20 an "o" is 12 units wide, a space 5.4, an ellipsis 17, and a line 25 high.
TEST_F(TextTest, WrapsCutsAndShrinks) {
    // "oo oo" takes 24 + 5.4 + 24 = 53.4 of 60, and a third word would not fit. In 45 by 50 there
    // are two lines, the last cut to 24 + 17 = 41. In a width of 1 a line still holds one letter,
    // or wrapping would never end.
    const TextStyle wrap{.size = 20, .wrap = true, .overflow = Overflow::Ellipsis};
    EXPECT_THAT(Lines("oo oo oo\n\no", {60, 100}, wrap), ElementsAre("oo oo", "oo", "", "o"));
    EXPECT_THAT(Lines("oooooo", {52, 100}, wrap), ElementsAre("oooo", "oo"));
    EXPECT_THAT(Lines("oo oo oo", {45, 50}, wrap), ElementsAre("oo", "oo…"));
    EXPECT_THAT(Lines("oo", {1, 100}, {.size = 20, .wrap = true, .overflow = Overflow::Spill}), ElementsAre("o", "o"));
    EXPECT_THAT(Lines("oooooo", {60, 25}, {.size = 20, .overflow = Overflow::Ellipsis}), ElementsAre("ooo…"));

    // The default overflow shrinks first: 72 units into 60 needs a size of about 16.7 or less.
    // Twelve letters would need about 8, which is below where shrinking stops, so they are cut.
    EXPECT_THAT(Lines("oooooo", {60, 25}, {.size = 20}), ElementsAre("oooooo"));
    EXPECT_NEAR(label.Block().FontSize(), 16.3, 0.5);
    EXPECT_THAT(Lines("oooooooooooo", {60, 25}, {.size = 20}), ElementsAre("oooooo…"));
}

// With a tracking of half an em an accent takes room of its own, 10 units: a cut or a break that fits by leaving it
// out still keeps it with its letter.
TEST_F(TextTest, ALineIsCutAndBrokenBetweenLettersAndNotBetweenALetterAndItsAccent) {
    // An "o" now takes 12 + 10 = 22, so the whole is 22 + 22 + 10 + 22 = 76: too much for 72, but
    // not for 95.
    const TextStyle tracked{.size = 20, .overflow = Overflow::Ellipsis, .tracking = 0.5f};
    EXPECT_THAT(Lines("oo\u0301o", {72, 25}, tracked), ElementsAre("o…"));
    EXPECT_THAT(Lines("oo\u0301o", {95, 25}, tracked), ElementsAre("oo\u0301o"));
    EXPECT_THAT(Lines("oo\u0301oo", {54, 100}, {.size = 20, .wrap = true, .tracking = 0.5f}),
                ElementsAre("o", "o\u0301", "oo"));
}

TEST_F(TextTest, WidthsShowKerningWeightTagsAndEvenDigits) {
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 1);
    EXPECT_GT(Width("<b>Speed</b>"), Width("Speed"));
    EXPECT_FLOAT_EQ(Width("<color=red>Speed</color>"), Width("Speed"));
    // Taken literally, the tag is three drawn characters rather than an empty text.
    EXPECT_GT(Width("<b>", {.literal = true}), 20);
    EXPECT_FLOAT_EQ(Width("117", {.evenDigits = true}), Width("840", {.evenDigits = true}));
    EXPECT_NEAR(Width("\uF10B", {.size = 30}), 30, 0.01) << "an icon is an em wide";
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
