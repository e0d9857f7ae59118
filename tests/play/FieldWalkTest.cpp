#include <gmock/gmock.h>

#include <cstdlib>
#include <random>

#include "content/Content.h"
#include "tests/kit/FieldWalk.h"
#include "tests/kit/TestWorld.h"

namespace {

std::vector<FieldWalk::Case> AllCases() {
    TestWorld world;
    RegisterContent({});
    const std::vector<FieldWalk::Kind> kinds = FieldWalk::InvitedKinds();
    std::vector<FieldWalk::Case> cases;
    for (const FieldWalk::Kind& kind : kinds)
        for (FieldWalk::Case& c : FieldWalk::CasesOf(kind, kinds)) cases.push_back(std::move(c));
    return cases;
}

const FieldWalk::Case& Find(const std::vector<FieldWalk::Case>& cases, const std::string& described) {
    const auto found = std::ranges::find(cases, described, &FieldWalk::Case::Describe);
    if (found == cases.end()) throw std::runtime_error("no case " + described);
    return *found;
}

/// What the walk tells apart: a refusal that names its field, and a value that the game plays on.
TEST(FieldWalk, TellsARefusalByNameFromOneWithoutAndPlaysWhatTheStartTakes) {
    const std::vector<FieldWalk::Case> cases = AllCases();
    FieldWalk::Walker walker(RegisterContent);

    const FieldWalk::Outcome missing = walker.Start(Find(cases, "CarShapes/Hatchback: 'halfWidth' left out"));
    EXPECT_EQ(missing.is, FieldWalk::Outcome::Is::Refused) << missing.says;
    EXPECT_TRUE(missing.namesItsField);
    EXPECT_THAT(missing.says, testing::HasSubstr("assets/CarShapes/Hatchback.json: 'halfWidth'"));

    const FieldWalk::Case& flipped = Find(cases, "Missions/Race: 'mission.traffic' flipped");
    ASSERT_EQ(walker.Start(flipped).is, FieldWalk::Outcome::Is::Accepted);
    const FieldWalk::Outcome played = walker.Play(flipped);
    EXPECT_EQ(played.is, FieldWalk::Outcome::Is::Played) << played.says;
}

/// Every value that matters of every member of every file that the recipe invites, in a seeded sample: each is refused
/// by the start naming its file and field, or the game starts on it in a child process, in the scene that reads the
/// file (a mission started at its board), and plays some seconds under a memory cap, with no signal, no hang, no error
/// logged and no car fallen out of the world. OSTREL_FIELD_WALK_SEED repeats a sample; `./run bench fields` walks all.
TEST(FieldWalk, EachValueOfAnInvitedFileIsRefusedNamingItsFieldOrPlays) {
    constexpr size_t kSample = 1000, kMostPlays = 48;
    constexpr unsigned kPlayers = 4;
    const char* given = std::getenv("OSTREL_FIELD_WALK_SEED");
    const uint64_t seed = given ? std::strtoull(given, nullptr, 10) : std::random_device()();
    std::printf("The walk's seed: %llu\n", static_cast<unsigned long long>(seed));
    RecordProperty("seed", std::to_string(seed));

    const std::vector<FieldWalk::Case> cases = AllCases();
    std::vector<const FieldWalk::Case*> sample;
    for (const FieldWalk::Case& c : cases) sample.push_back(&c);
    std::ranges::shuffle(sample, std::mt19937_64(seed));
    sample.resize(std::min(sample.size(), kSample));

    FieldWalk::Walker walker(RegisterContent);
    const FieldWalk::Figures figures = FieldWalk::Run(sample, walker, kMostPlays, kPlayers);
    std::printf("%s\n", figures.Describe().c_str());
    EXPECT_EQ(figures.failed, 0u) << figures.Describe() << "\nRepeat with OSTREL_FIELD_WALK_SEED=" << seed;
    EXPECT_GT(figures.refused, 0u);
}

}  // namespace
