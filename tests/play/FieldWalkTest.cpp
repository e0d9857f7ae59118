#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <random>

#include "content/Content.h"
#include "tests/kit/Drive.h"
#include "tests/kit/FieldWalk.h"
#include "tests/kit/TestWorld.h"

namespace {

using FieldWalk::Case;
using FieldWalk::Outcome;

struct Walk {
    std::vector<FieldWalk::Kind> kinds;
    std::vector<Case> cases;
};

/// Every case of one value of every kind, and the shapes that the seed makes of them.
Walk AllCases(std::optional<uint64_t> shapesSeed = {}) {
    TestWorld world;
    RegisterContent({});
    Walk walk{.kinds = FieldWalk::InvitedKinds()};
    for (const FieldWalk::Kind& kind : walk.kinds) {
        std::vector<Case> values = FieldWalk::CasesOf(kind, walk.kinds);
        std::vector<Case> shapes = shapesSeed ? FieldWalk::ShapesOf(kind, values, *shapesSeed) : std::vector<Case>{};
        for (auto* each : {&values, &shapes})
            walk.cases.insert(walk.cases.end(), std::make_move_iterator(each->begin()),
                              std::make_move_iterator(each->end()));
    }
    return walk;
}

/// The first case of a file of that kind, whichever file the walk takes.
const Case& Find(const std::vector<Case>& cases, std::string_view folder, std::string_view field,
                 std::string_view change) {
    const auto found = std::ranges::find_if(cases, [&](const Case& c) {
        return c.file.starts_with(folder) && c.field == field && c.change == change && c.also.empty();
    });
    if (found == cases.end()) throw std::runtime_error(fmt::format("no case of {}: '{}' {}", folder, field, change));
    return *found;
}

uint64_t Seed() {
    const char* given = std::getenv("OSTREL_FIELD_WALK_SEED");
    const uint64_t seed = given ? std::strtoull(given, nullptr, 10) : std::random_device()();
    std::printf("The walk's seed: %llu\n", static_cast<unsigned long long>(seed));
    testing::Test::RecordProperty("seed", std::to_string(seed));
    return seed;
}

/// What the walk tells apart: a refusal that names its field, and a value that the game plays on.
TEST(FieldWalk, TellsARefusalByNameFromOneWithoutAndPlaysWhatTheStartTakes) {
    const std::vector<Case> cases = AllCases().cases;
    FieldWalk::Walker walker(RegisterContent);

    const Case& left = Find(cases, "CarShapes/", "halfWidth", "left out");
    const Outcome missing = walker.Start(left);
    EXPECT_EQ(missing.is, Outcome::Is::Refused) << missing.says;
    EXPECT_TRUE(missing.namesItsField);
    EXPECT_THAT(missing.says, testing::HasSubstr(fmt::format("assets/{}.json: 'halfWidth'", left.file)));

    const Case& flipped = Find(cases, "Missions/", "mission.traffic", "flipped");
    ASSERT_EQ(walker.Start(flipped).is, Outcome::Is::Accepted);
    const Outcome played = walker.Play(flipped);
    EXPECT_EQ(played.is, Outcome::Is::Played) << played.says;
}

/// The walk fails what it must: a refusal that names another field, a value past its bound that the start takes, and
/// a game that logs an error or ends by a signal for one member's values, planted here. With plays capped, every value
/// at an edge of what its member may be is played still, so that a fault in one member's values is found by a sample.
TEST(FieldWalk, FailsAWrongRefusalAnAcceptedMistakeAndAFaultInOneMembersValues) {
    const std::vector<Case> cases = AllCases().cases;
    FieldWalk::Walker walker(RegisterContent);

    Case elsewhere = Find(cases, "CarShapes/", "halfWidth", "left out");
    elsewhere.field = "seat";
    Case taken = Find(cases, "Missions/", "mission.traffic", "flipped");
    taken.mustRefuse = true;
    FieldWalk::Figures judged = FieldWalk::Run({&elsewhere, &taken}, walker, 0, 1);
    ASSERT_EQ(judged.failed, 2u) << judged.Describe();
    EXPECT_THAT(judged.Describe(), testing::AllOf(testing::HasSubstr("'seat' left out: refused naming another field"),
                                                  testing::HasSubstr("accepted, though the start must refuse it")));

    // The values at an edge of one kind of mission, none played but those; the game logs an error on one member's.
    std::vector<const Case*> bounds;
    const std::string kind = Find(cases, "Missions/", "mission.traffic", "flipped").file;
    for (const Case& c : cases)
        if (c.file == kind && c.edge) bounds.push_back(&c);
    ASSERT_FALSE(bounds.empty());
    const std::string faulty = "mission.reward";
    walker.plant = [&](Drive& game, const Case& c) {
        if (c.Changes(faulty)) game.Set("Ostrel_UI_Manager", "", "pauseKey", "No Such Key");
    };
    const FieldWalk::Figures figures = FieldWalk::Run(bounds, walker, 0, 4);
    ASSERT_GT(figures.failed, 0u) << figures.Describe();
    for (const auto& [c, outcome] : figures.failures) {
        EXPECT_TRUE(c->Changes(faulty)) << figures.Describe();
        EXPECT_THAT(outcome.says, testing::HasSubstr("it logged"));
    }
    EXPECT_GT(figures.packed, figures.packs) << figures.Describe();

    walker.plant = [](Drive& game, const Case&) { game.SendSignal(SIGSEGV); };
    const Outcome ended = walker.Play(taken);
    EXPECT_EQ(ended.is, Outcome::Is::Failed);
    EXPECT_THAT(ended.says, testing::HasSubstr("by signal 11"));
}

/// The files that a sample walks, each apart so that they are walked at once: a kind of file of the recipe's belongs
/// to the first group whose name starts its own, and the last takes what the others do not.
const char* const kGroups[] = {"CarShapes", "Cars", "Missions", "CityLayout", "others"};

class FieldWalkOf : public testing::TestWithParam<const char*> {};

/// Every value that matters of every member of every file that the recipe invites, and the shapes of those files, in a
/// seeded sample: each is refused by the start naming its file and field, or the game starts on it in a child process,
/// in the scene that reads the file (a mission started at its board), and plays some seconds under a memory cap, with
/// no signal, no hang, no error logged and no car fallen out of the world. The sample holds every value at an edge of
/// what its member may be, each of which is played, and every value that the start must refuse; OSTREL_FIELD_WALK_SEED
/// repeats a sample, and `./run bench fields` walks all.
TEST_P(FieldWalkOf, EachValueAndShapeOfAnInvitedFileIsRefusedNamingItsFieldOrPlays) {
    constexpr size_t kOthers = 250, kMostPlays = 12;
    constexpr unsigned kPlayers = 3;
    const uint64_t seed = Seed();
    const std::string group = GetParam();
    const Walk walk = AllCases(seed);
    const auto inGroup = [&](const std::string& file) {
        const auto named = std::ranges::find_if(std::begin(kGroups), std::end(kGroups) - 1,
                                                [&](const char* name) { return file.starts_with(name); });
        return named == std::end(kGroups) - 1 ? group == "others" : group == *named;
    };
    std::vector<const Case*> sample, others;
    for (const Case& c : walk.cases)
        if (inGroup(c.file)) (c.edge || c.mustRefuse ? sample : others).push_back(&c);
    std::ranges::shuffle(others, std::mt19937_64(seed));
    others.resize(std::min(others.size(), kOthers));
    sample.insert(sample.end(), others.begin(), others.end());
    ASSERT_FALSE(sample.empty());

    FieldWalk::Walker walker(RegisterContent);
    const FieldWalk::Figures figures = FieldWalk::Run(sample, walker, kMostPlays, kPlayers);
    std::printf("%s\n", figures.Describe().c_str());
    EXPECT_EQ(figures.failed, 0u) << figures.Describe() << "\nRepeat with OSTREL_FIELD_WALK_SEED=" << seed;
    EXPECT_GT(figures.refused, 0u);
}

INSTANTIATE_TEST_SUITE_P(Each, FieldWalkOf, testing::ValuesIn(kGroups));

}  // namespace
