#include <fmt/format.h>

#include <cstdlib>
#include <random>
#include <thread>

#include "bench/Bench.h"
#include "content/Content.h"
#include "tests/kit/FieldWalk.h"
#include "tests/kit/RandomNetworks.h"
#include "tests/kit/TestWorld.h"

/// Every case of the walk through the fields of the files that the recipe invites, and street networks made at random:
/// each refused by the start naming its file and field, or played in the real game. OSTREL_FIELD_WALK_FILTER keeps the
/// cases whose description holds it.
BENCH(fields) {
    std::vector<FieldWalk::Kind> kinds;
    std::vector<FieldWalk::Case> cases;
    {
        TestWorld world;
        RegisterContent({});
        kinds = FieldWalk::InvitedKinds();
        for (const FieldWalk::Kind& kind : kinds)
            for (FieldWalk::Case& c : FieldWalk::CasesOf(kind, kinds)) cases.push_back(std::move(c));
    }
    // Street networks made at random from the shipped one: OSTREL_NETWORKS of them, of OSTREL_NETWORK_SEED.
    const char* networks = std::getenv("OSTREL_NETWORKS");
    const char* seeded = std::getenv("OSTREL_NETWORK_SEED");
    const uint64_t seed = seeded ? std::strtoull(seeded, nullptr, 10) : std::random_device()();
    fmt::print("The networks' seed: {}\n", seed);
    for (FieldWalk::Case& c : FieldWalk::RandomNetworks(seed, networks ? std::strtoull(networks, nullptr, 10) : 500))
        cases.push_back(std::move(c));
    const char* filter = std::getenv("OSTREL_FIELD_WALK_FILTER");
    std::vector<const FieldWalk::Case*> chosen;
    for (const FieldWalk::Case& c : cases)
        if (!filter || c.Describe().find(filter) != std::string::npos) chosen.push_back(&c);
    FieldWalk::Walker walker(RegisterContent);
    const unsigned players = std::max(1u, std::thread::hardware_concurrency() / 2);
    const FieldWalk::Figures figures = FieldWalk::Run(chosen, walker, SIZE_MAX, players);
    fmt::print("{}\n", figures.Describe());
    for (const auto& [c, outcome] : figures.elsewhere)
        fmt::print("  refused elsewhere {}: {}\n", c->Describe(), outcome.says);
}
