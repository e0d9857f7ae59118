/*
 * Reads the command line into LaunchOptions with CLI11, with some flags for the driver alone. The
 * parser writes straight into the options, so they are handed out only once the whole line has
 * passed. Mistakes found by the checks here are thrown or returned to CLI11, and end with its own
 * in one handler, which prints them and picks the exit code.
 */
#include "engine/app/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include "engine/core/Text.h"

namespace {

void ReadSize(const std::string& text, LaunchOptions& options) {
    const auto sides = Text::Split(text, 'x');
    const auto side = [&](size_t index) {
        // Anything but two whole numbers counts as 0, which the range below refuses, so "1280"
        // fails just as "0x720" does.
        const int pixels = sides.size() == 2 ? Text::ToInt(sides[index]).value_or(0) : 0;
        if (pixels < 16 || pixels > 8192) throw CLI::ValidationError("--size", "'" + text + "' is not like 1280x720");
        return pixels;
    };
    options.width = side(0);
    options.height = side(1);
}

std::string CheckAddress(const std::string& text) {
    // The last colon divides, so a host may have colons of its own: "::1:7000" has port 7000. A
    // colon at the very start means that the host is missing.
    const size_t colon = text.rfind(':');
    const int port = colon == 0 || colon == text.npos ? 0 : Text::ToInt(text.substr(colon + 1)).value_or(0);
    return port > 0 && port < 65536 ? "" : "'" + text + "' is not HOST:PORT";
}

}  // namespace

std::variant<LaunchOptions, int> LaunchOptions::Parse(Program program, int argc, const char* const* argv) {
    const bool isDriver = program == Program::Driver;
    LaunchOptions options;
    CLI::App flags(isDriver ? "Plays Ostrel by JSON commands on standard input." : "Ostrel, a city driving game.");
    flags.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + "\n"; });

    flags.add_option("--data", options.dataFolder, "Folder for the save file, preferences and exports");
    if (isDriver)
        flags.add_option("--assets", options.assetFolder, "Folder of the game's files, in place of its own assets/");
    flags.add_option("--scene", options.scene, "Index or name of the first scene");
    flags.add_option_function<std::string>(
        "--size", [&](const std::string& text) { ReadSize(text, options); }, "Size in pixels (1280x720)");
    flags.add_option("--server", options.server, "Room server for every region, as HOST:PORT")->check(CheckAddress);
    flags.add_option("--set", options.overrides, "Overrides a field of a data asset: Asset.field=JSON")
        ->allow_extra_args(false);
    if (isDriver) {
        // The seed needs a value before the flag can be bound to it. The driver thus has seed 0
        // unless told otherwise, while the game's stays empty.
        options.seed = 0;
        flags.add_option("--seed", *options.seed, "Seed of the random source");
        flags.add_flag("--render", options.render, "Draws offscreen");
        flags.add_flag("--window", options.window, "Draws in a window, which takes real keys and the mouse as well");
    }

    try {
        flags.parse(argc, argv);
        // Checked last, so that a mistyped flag is what gets reported.
        if (isDriver && options.dataFolder.empty()) throw CLI::RequiredError("--data");
        // A window implies drawing, even without "--render".
        options.render |= options.window;
    } catch (const CLI::ParseError& error) {
        // CLI11 reports a request for help as an error too, with code 0; every real mistake
        // becomes 2.
        return flags.exit(error) == 0 ? 0 : 2;
    }
    return options;
}
