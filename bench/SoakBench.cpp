/*
 * Lets a seeded random player loose on a server in this process, prints progress each minute and
 * ends with a failing exit code if faults were found.
 */
#include "bench/Bench.h"
#include "engine/core/Text.h"
#include "online/server/ServerThread.h"
#include "tests/kit/RandomPlayer.h"

namespace {

int Setting(const char* variable, int fallback) {
    // getenv gives null for an unset variable, which must not reach the text parser.
    const char* text = std::getenv(variable);
    return Text::ToInt(text ? text : "").value_or(fallback);
}

}  // namespace

BENCH(soak) {
    const int seed = Setting("SOAK_SEED", 1), minutes = Setting("SOAK_MINUTES", 5);
    const ServerThread server(RoomServer::Settings{.address = {.port = 0}});
    RandomPlayer player(seed, server.Address().Text(), Setting("SOAK_SCENE", 0));
    for (int minute = 1; minute <= minutes; ++minute) {
        // Counts from the player's own time, so an overrun does not add up: after 61.5 s, minute 2
        // asks for 58.5.
        player.Play(60 * minute - player.time);
        fmt::print("seed {}, minute {}: {} scene changes, {} different widgets clicked, {} faults\n", seed, minute,
                   player.sceneChanges, player.clicked.size(), player.faults.size());
        std::fflush(stdout);
    }
    player.Finish();
    for (const auto& [fault, time] : player.faults) fmt::print("at {:.0f} s, {}\n", time, fault);
    if (!player.faults.empty()) std::exit(1);
}
