#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "content/Content.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "tests/kit/FieldWalk.h"
#include "tests/kit/TestWorld.h"

namespace {

/// The recipe in the sources, which the assets beside the programs link to.
Files::Path Recipe() {
    return std::filesystem::canonical(Files::ProgramFolder() / "assets").parent_path() / "docs" / "extending.md";
}

std::vector<FieldWalk::Kind> Invited() {
    RegisterContent({});
    return FieldWalk::InvitedKinds();
}

/// The recipe cannot promise what the reader does not hold: its tables of fields are made from the declarations.
/// OSTREL_WRITE_TABLES=1 writes them into docs/extending.md.
TEST(FieldTables, TheRecipesTablesAreThoseThatTheDeclarationsMake) {
    TestWorld world;
    const std::vector<FieldWalk::Kind> kinds = Invited();
    ASSERT_FALSE(kinds.empty());
    const auto tables = FieldWalk::Tables(kinds);
    const Result<std::string> recipe = Files::Read(Recipe());
    ASSERT_TRUE(recipe) << recipe.Error();
    std::vector<std::string> absent;
    const std::string made = FieldWalk::WithTables(*recipe, tables, &absent);
    EXPECT_THAT(absent, testing::IsEmpty()) << "Each needs its markers in docs/extending.md: <!-- fields: NAME -->, "
                                               "then <!-- end of fields -->";
    if (made != *recipe && std::getenv("OSTREL_WRITE_TABLES")) {
        ASSERT_TRUE(Files::Write(Recipe(), made));
        GTEST_SKIP() << "Wrote the tables into " << Recipe();
    }
    for (const auto& [name, table] : tables)
        EXPECT_TRUE(Text::Contains(*recipe, fmt::format("<!-- fields: {} -->\n{}<!-- end of fields -->", name, table)))
            << "docs/extending.md differs from the declarations; run this test with OSTREL_WRITE_TABLES=1, or put "
               "this between <!-- fields: "
            << name << " --> and <!-- end of fields -->:\n"
            << table;
}

/// A member that a file may hold without its rule, or a component of a vector without a range, would be read unchecked
/// and missing from the recipe.
TEST(FieldTables, EveryMemberOfAFileThatTheRecipeInvitesHasItsRule) {
    TestWorld world;
    const std::vector<std::string> unruled = FieldWalk::Unruled(Invited());
    EXPECT_EQ(unruled.size(), 0u)
        << "Give each its rule in RULES beside its record's FIELDS (engine/core/FieldRules.h):\n"
        << fmt::format("{}", fmt::join(unruled, "\n"));
}

/// Records with rules, as a file may hold them.
struct Beam {
    float length = 2;
    std::vector<Vec2> points;
    std::optional<int> count;
    FIELDS(length, points, count)
    RULES({.field = "length", .unit = "m", .least = 0, .most = 30, .aboveLeast = true, .says = "how long"},
          {.field = "points", .shortest = 2, .longest = 8, .required = true},
          {.field = "points.y", .least = -1, .most = 1}, {.field = "count", .least = 1, .most = 5})
};
struct Frame {
    std::string name;
    std::vector<Beam> beams;
    FIELDS(name, beams)
    RULES({.field = "name", .longest = 12, .names = "frame", .says = "its name"}, {.field = "beamz"})
};

/// The tables follow the records through lists and optionals, and say what holds in the recipe's words; a member
/// without its rule, a component without a range and a rule that names no member are told.
TEST(FieldTables, ARowSaysTheTypeTheRangeAndTheDefault) {
    Frame frame;
    const std::vector<FieldWalk::Row> rows = FieldWalk::RowsOf(AnyValue::Of(frame));
    std::vector<std::string> said;
    for (const FieldWalk::Row& row : rows)
        said.push_back(fmt::format("{} | {} | {} | {}", row.path, row.typeText, FieldWalk::Holds(row),
                                   row.required ? "required" : row.defaults));
    EXPECT_THAT(said, testing::ElementsAre(
                          "name | text | 12 bytes at most; names a frame | \"\"", "beams | list of objects |  | []",
                          "beams[].length | number (m) | more than 0, and 30 m at most | 2",
                          "beams[].points | list of [x, y] | 2 to 8 entries; y: from -1 to 1 | required",
                          "beams[].count | whole number, or null | from 1 to 5 | null"));
    FieldWalk::Kind kind{.name = "Frames", .rows = rows};
    EXPECT_THAT(FieldWalk::Unruled({kind}), testing::ElementsAre("Frames: beams", "Frames: beams[].points.x",
                                                                 "Frames: the rule of 'beamz' names no member"));
}

}  // namespace
