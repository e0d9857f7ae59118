/*
 * Plays missions in the real game to show that each is lost by standing still and won, with its
 * exact reward paid, by driving its route. One suite takes the shipped missions, a test for each;
 * the last test takes changed copies of them, sampled by a seed and played on four threads. Both
 * rely on `Judged`, which returns the faults as text, empty when there are none.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>

#include "content/Content.h"
#include "engine/storage/Files.h"
#include "tests/kit/FieldWalk.h"
#include "tests/kit/TestWorld.h"
#include "tests/play/Contender.h"

using namespace testing;

namespace {

/// What came of a mission: standing still must not win it, and driving its route must.
std::string Judged(Drive& game, const Drive::Node& file, const std::vector<Vec3>& route) {
    Contender contender(game, file, route);
    // A mission that names no reward must pay 0.
    const int reward = file.at("mission").value("reward", 0);
    std::vector<std::string> faults;
    // Both runs use the same game, standing still first, and the error log is read after them so
    // that it covers both.
    const Contender::Run still = contender.StandStill();
    if (still.won || still.paid != 0) faults.push_back(fmt::format("standing still won it, and paid {}", still.paid));
    const Contender::Run driven = contender.DriveIt();
    if (!driven.won || driven.paid != reward)
        faults.push_back(fmt::format("driving its route {}, and paid {} of its {}", driven.won ? "won" : "lost",
                                     driven.paid, reward));
    if (const std::vector<std::string> errors = game.Errors(); !errors.empty())
        faults.push_back(fmt::format("it logged: {}", fmt::join(errors, " / ")));
    return fmt::format("{}", fmt::join(faults, "; "));
}

class EveryMission : public TestWithParam<std::string> {};

}  // namespace

TEST_P(EveryMission, IsLostStandingStillAndWonDrivingItsRoute) {
    Drive game(MissionPlay::Flags());
    for (const auto& [name, file] : MissionPlay::Plans())
        if (name == GetParam()) {
            EXPECT_EQ(Judged(game, file, MissionPlay::RouteOf(file.at("mission"))), "")
                << "assets/Missions/" << name << ".json";
        }
}

INSTANTIATE_TEST_SUITE_P(, EveryMission, ValuesIn([] {
                             std::vector<std::string> files;
                             for (const auto& [name, file] : MissionPlay::Plans()) files.push_back(name);
                             return files;
                         }()),
                         [](const auto& info) { return MissionPlay::TestName(info.param); });

/// The missions that the walk's start takes, each one value of one member of a shipped mission changed: a seeded
/// sample, whose seed OSTREL_FIELD_WALK_SEED repeats. OSTREL_MISSION_WALK=all plays every one, and any other text
/// every one whose description holds it.
TEST(EveryMissionOfTheWalk, IsLostStandingStillAndWonDrivingItsRoute) {
    constexpr size_t kSample = 24;
    constexpr unsigned kPlayers = 4;
    const char* given = std::getenv("OSTREL_FIELD_WALK_SEED");
    // The seed is printed and recorded before anything is played, so a run that fails or crashes
    // can be repeated. Text that is not a number reads as 0.
    const uint64_t seed = given ? std::strtoull(given, nullptr, 10) : std::random_device()();
    const std::string chosen = std::getenv("OSTREL_MISSION_WALK") ? std::getenv("OSTREL_MISSION_WALK") : "";
    // Naming a choice lifts the limit of 24.
    const size_t most = chosen.empty() ? kSample : SIZE_MAX;
    std::printf("The sample's seed: %llu\n", static_cast<unsigned long long>(seed));
    RecordProperty("seed", std::to_string(seed));

    std::vector<FieldWalk::Case> cases;
    {
        // The block ends this world before the walker starts on the cases; the cases are moved out
        // and outlive it.
        TestWorld world;
        RegisterContent({});
        const std::vector<FieldWalk::Kind> kinds = FieldWalk::InvitedKinds();
        for (const FieldWalk::Kind& kind : kinds)
            if (kind.name.starts_with("Missions/"))
                for (FieldWalk::Case& c : FieldWalk::CasesOf(kind, kinds)) cases.push_back(std::move(c));
    }
    // Cases are taken in this order until the sample is full, so the shuffle is what makes it
    // random and the seed is what repeats it.
    std::ranges::shuffle(cases, std::mt19937_64(seed));
    FieldWalk::Walker walker(RegisterContent);
    // Each with its route, made here: a world is made on one thread at a time.
    std::vector<std::pair<const FieldWalk::Case*, std::vector<Vec3>>> taken;
    for (const FieldWalk::Case& c : cases)
        if (taken.size() < most &&
            (chosen.empty() || chosen == "all" || c.Describe().find(chosen) != std::string::npos) &&
            walker.Start(c).is == FieldWalk::Outcome::Is::Accepted)
            taken.emplace_back(&c, MissionPlay::RouteOf(c.Text().at("mission")));
    ASSERT_FALSE(taken.empty());

    std::mutex mutex;
    std::vector<std::string> faults;
    size_t next = 0;
    // Each thread takes the next mission until none is left. The lock covers the handing out and
    // the noting of faults, not the play, so four games can run at once.
    const auto player = [&] {
        for (;;) {
            const FieldWalk::Case* c = nullptr;
            const std::vector<Vec3>* route = nullptr;
            {
                std::lock_guard lock(mutex);
                if (next == taken.size()) return;
                c = taken[next].first, route = &taken[next].second;
                ++next;
            }
            TemporaryFolder assets;
            // Each game reads its own copy of the assets with one mission overwritten, so games
            // running side by side do not see each other's changes and the shipped files stay as
            // they are.
            std::filesystem::copy(Files::AssetFolder(), assets.Path(), std::filesystem::copy_options::recursive);
            const Drive::Node text = c->Text();
            std::ofstream(assets.Path() / (c->file + ".json"), std::ios::trunc) << text.dump();
            std::string fault;
            // An exception leaving a thread would terminate the test program, so a game that fails
            // to start or ends early becomes a fault of its mission. The game is local to this
            // block and is gone before its assets are.
            try {
                std::vector<std::string> flags = MissionPlay::Flags();
                flags.insert(flags.end(), {"--assets", assets.Path().string()});
                Drive game(flags);
                fault = Judged(game, text, *route);
            } catch (const std::exception& error) {
                fault = error.what();
            }
            std::lock_guard lock(mutex);
            if (!fault.empty()) faults.push_back(fmt::format("{}: {}", c->Describe(), fault));
        }
    };
    std::vector<std::thread> players;
    for (unsigned i = 0; i < kPlayers; ++i) players.emplace_back(player);
    // After the joins no other thread touches `faults`, so it is read below without the lock.
    for (std::thread& thread : players) thread.join();
    std::printf("%zu missions that the start takes played, of %zu cases\n", taken.size(), cases.size());
    EXPECT_THAT(faults, IsEmpty()) << "Repeat with OSTREL_FIELD_WALK_SEED=" << seed;
}
