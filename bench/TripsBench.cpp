/*
 * Drives one game through twenty round trips between garage and city and prints the counts of
 * objects and bodies and the memory in use after each arrival. Peak memory closes the run.
 */
#include "bench/Bench.h"
#include "tests/kit/Drive.h"

/// Whatever a scene leaves behind shows as figures that grow.
BENCH(trips) {
    Drive game({"--seed", "1"});
    const auto report = [&](const char* place) {
        const Drive::Node stats = game.Do({{"do", "stats"}});
        fmt::print("  {}: {:5} objects, {:3} bodies, {:5.1f} MB", place, stats.at("objects").get<int>(),
                   stats.at("bodies").get<int>(), game.Megabytes("VmRSS"));
    };
    // The second stepped before the click lets the last change of screen finish, and the one after
    // lets the click take effect.
    const auto click = [&](const char* text) {
        game.Step(1);
        game.Click(text);
        game.Step(1);
    };

    click("Continue");
    for (int trip = 1; trip <= 20; ++trip) {
        fmt::print("trip {:2}", trip);
        // Odd trips choose day and even ones night, ten of each.
        click(trip % 2 ? "Day" : "Night");
        click("Start");
        game.Hold("W");
        game.Step(15);
        game.Hold("W", false);
        report("city");
        game.Press("Escape");
        click("Main menu");
        report("garage");
        fmt::print("\n");
    }
    fmt::print("peak: {:.0f} MB\n", game.Megabytes("VmHWM"));
}
