#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "content/Content.h"
#include "tests/kit/RandomNetworks.h"

namespace {

/// Street networks made at random from the shipped one, in a seeded sample: each is refused by the start naming a file
/// and a field, or the city plays on it some seconds under the walk's memory cap, with its traffic, and with every
/// police car chasing the player, who drives over what was changed. OSTREL_NETWORK_SEED repeats a sample; `./run
/// bench fields` plays many more.
TEST(StreetNetworks, EachIsRefusedByNameOrPlaysWithTrafficAndThePolice) {
    constexpr size_t kNetworks = 32, kMostPlays = 12;
    constexpr unsigned kPlayers = 4;
    const char* given = std::getenv("OSTREL_NETWORK_SEED");
    const uint64_t seed = given ? std::strtoull(given, nullptr, 10) : std::random_device()();
    std::printf("The networks' seed: %llu\n", static_cast<unsigned long long>(seed));
    RecordProperty("seed", std::to_string(seed));

    const std::vector<FieldWalk::Case> networks = FieldWalk::RandomNetworks(seed, kNetworks);
    std::vector<const FieldWalk::Case*> cases;
    for (const FieldWalk::Case& c : networks) cases.push_back(&c);
    FieldWalk::Walker walker(RegisterContent);
    const FieldWalk::Figures figures = FieldWalk::Run(cases, walker, kMostPlays, kPlayers);
    std::printf("%s\n", figures.Describe().c_str());
    EXPECT_EQ(figures.failed, 0u) << figures.Describe() << "\nRepeat with OSTREL_NETWORK_SEED=" << seed;
    // Some of each, or the sample proved nothing.
    EXPECT_GT(figures.refused, 0u) << "Repeat with OSTREL_NETWORK_SEED=" << seed;
    EXPECT_GT(figures.played, 0u) << "Repeat with OSTREL_NETWORK_SEED=" << seed;
}

}  // namespace
