#include <chrono>

#include "bench/Bench.h"
#include "tests/kit/Drive.h"

namespace {

using WallClock = std::chrono::steady_clock;

double SecondsSince(WallClock::time_point start) {
    return std::chrono::duration<double>(WallClock::now() - start).count();
}

}  // namespace

/// The real game, drawn offscreen at 1280 by 720 on a new data folder: how long until the garage shows, and then the
/// city. Frames are not paced, so any wait in game time is counted apart.
BENCH(start) {
    for (int run = 1; run <= 3; ++run) {
        const auto launched = WallClock::now();
        Drive game({"--render", "--size", "1280x720", "--seed", "1"});
        const Drive::Node frame{{"do", "step"}, {"seconds", 1.0 / 60}, {"draw", true}};
        game.Do(frame);
        const double menu = SecondsSince(launched);

        // As a player would: a second to read the welcome, choose the day and press "Start".
        game.Step(1);
        game.Click("Continue");
        game.Step(1);
        game.Click("Day");
        const int garage = game.Step(1).at("scene").get<int>();
        const auto clicked = WallClock::now();
        const double before = game.Do(frame).at("gameTime").get<double>();
        game.Click("Start");  // which runs frames of its own
        Drive::Node reply = game.Do(frame);
        for (int frames = 0; frames < 600 && reply.at("scene").get<int>() == garage; ++frames) reply = game.Do(frame);
        const double waited = reply.at("gameTime").get<double>() - before;
        fmt::print(
            "run {}: the garage drawn {:.2f} s after launch, the city {:.2f} s after \"Start\" ({:.2f} s of that "
            "in game time), {:.0f} MB\n",
            run, menu, SecondsSince(clicked), waited, game.Megabytes("VmHWM"));
    }
}
