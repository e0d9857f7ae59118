/*
 * Checks number formatting and parsing, small string edits, and the names read from enum types.
 * The cases sit where a plain implementation slips: ties, negative zero, overflow, characters next
 * to the letter range, and enum values just outside the named ones.
 */
#include <gmock/gmock.h>

#include "engine/core/Enum.h"
#include "engine/core/Text.h"

namespace {

using testing::ElementsAre;

// Rounding comes before grouping, so 999.5 becomes 1,000, and an exact tie goes to the even digit,
// so 2.5 gives 2. A result that rounds to zero loses its minus sign.
TEST(Text, WritesFixedDecimalsAndGroupedThousands) {
    const std::tuple<double, int, const char*> cases[] = {
        {0, 0, "0"},           {999, 0, "999"}, {999.5, 0, "1,000"}, {-123456, 0, "-123,456"},
        {-0.004, 2, "0.00"},   {2.5, 0, "2"},   {0.125, 2, "0.12"},  {1234567.891, 2, "1,234,567.89"},
        {0.12345, 4, "0.1235"}};
    for (const auto& [value, decimals, text] : cases) EXPECT_EQ(Text::Grouped(value, decimals), text);
    EXPECT_EQ(Text::Of(Vec3(1000, -2.5f, -0.f)), "(1000.00, -2.50, 0.00)");
}

TEST(Text, ReadsOnlyWholeFiniteNumbers) {
    EXPECT_EQ(Text::ToInt(" -42\n"), -42);
    EXPECT_EQ(Text::ToFloat("2.5e1"), 25);
    for (const char* bad : {"", " ", "1,5", "12abc", "1 2", "nan", "inf", "1e99"}) {
        EXPECT_FALSE(Text::ToInt(bad)) << bad;
        EXPECT_FALSE(Text::ToFloat(bad)) << bad;
    }
    EXPECT_FALSE(Text::ToInt("2147483648"));
}

TEST(Text, EditsLeaveTheRestAlone) {
    // In ASCII the brace follows z and the @ precedes A, while ü and ß lie outside it; none of
    // them may change.
    EXPECT_EQ(Text::Upper("az{Grüß@"), "AZ{GRüß@");
    EXPECT_EQ(Text::Replace("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(Text::Replace("abc", "", "x"), "abc");
    EXPECT_THAT(Text::Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
}

template <class, class>
struct Box {
    enum class Side { Left, Right };
};

TEST(EnumNames, CoverGapsBothEndsAndNestedEnums) {
    enum class Gear { Reverse = -1, Park, Drive = 5, Top = 62 };
    enum class Small : uint8_t { Only };
    const EnumNames& names = EnumNames::Of<Gear>();
    EXPECT_THAT(names.All(), ElementsAre("Reverse", "Park", "Drive", "Top"));
    EXPECT_EQ(names.Value("Reverse"), -1);
    EXPECT_EQ(names.Value("Top"), 62);
    EXPECT_FALSE(names.Value(""));
    // 3 falls into a gap, and -2 and 63 lie just beyond the ends; a value without a name is
    // written as its number.
    for (const int unnamed : {-2, 3, 63}) EXPECT_EQ(EnumName(Gear{unnamed}), std::to_string(unnamed));
    EXPECT_EQ(EnumName(Small::Only), "Only");
    EXPECT_EQ(EnumName(Box<int, float>::Side::Right), "Right");
}

}  // namespace
