#include <fmt/format.h>

#include <cstdlib>
#include <random>
#include <thread>

#include "bench/Bench.h"
#include "content/Content.h"
#include "tests/kit/FieldWalk.h"
#include "tests/kit/RandomNetworks.h"
#include "tests/kit/TestWorld.h"

/// Every case of the walk through the fields of the files that the recipe invites, every shape that its seed makes of
/// them, and street networks made at random: each refused by the start naming its file and field, or played in the
/// real game. OSTREL_FIELD_WALK_SEED repeats the shapes of a seed; OSTREL_FIELD_WALK_FILTER keeps the cases whose
/// description holds it.
BENCH(fields) {
    const char* given = std::getenv("OSTREL_FIELD_WALK_SEED");
    const uint64_t seed = given ? std::strtoull(given, nullptr, 10) : std::random_device()();
    fmt::print("The walk's seed: {}\n", seed);
    std::vector<FieldWalk::Case> cases;
    {
        TestWorld world;
        RegisterContent({});
        const std::vector<FieldWalk::Kind> kinds = FieldWalk::InvitedKinds();
        for (const FieldWalk::Kind& kind : kinds) {
            std::vector<FieldWalk::Case> values = FieldWalk::CasesOf(kind, kinds);
            std::vector<FieldWalk::Case> shapes = FieldWalk::ShapesOf(kind, values, seed);
            for (auto* each : {&values, &shapes})
                cases.insert(cases.end(), std::make_move_iterator(each->begin()), std::make_move_iterator(each->end()));
        }
    }
    // Street networks made at random from the shipped one: OSTREL_NETWORKS of them, of OSTREL_NETWORK_SEED.
    const char* networks = std::getenv("OSTREL_NETWORKS");
    const char* seeded = std::getenv("OSTREL_NETWORK_SEED");
    const uint64_t networkSeed = seeded ? std::strtoull(seeded, nullptr, 10) : std::random_device()();
    fmt::print("The networks' seed: {}\n", networkSeed);
    for (FieldWalk::Case& c :
         FieldWalk::RandomNetworks(networkSeed, networks ? std::strtoull(networks, nullptr, 10) : 500))
        cases.push_back(std::move(c));
    const char* filter = std::getenv("OSTREL_FIELD_WALK_FILTER");
    std::vector<const FieldWalk::Case*> chosen;
    for (const FieldWalk::Case& c : cases)
        if (!filter || c.Describe().find(filter) != std::string::npos) chosen.push_back(&c);
    FieldWalk::Walker walker(RegisterContent);
    const unsigned players = std::max(1u, std::thread::hardware_concurrency() / 2);
    const FieldWalk::Figures figures = FieldWalk::Run(chosen, walker, SIZE_MAX, players);
    fmt::print("{}\n", figures.Describe());
}
