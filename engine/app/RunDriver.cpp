#include <unistd.h>

#include <csignal>
#include <iostream>

#include "engine/app/App.h"
#include "engine/app/Driver.h"
#include "engine/core/Text.h"

namespace {

/// Keeps standard output for the replies, and sends whatever else is printed there to standard error.
std::FILE* TakeStandardOutput() {
    std::FILE* replies = fdopen(dup(STDOUT_FILENO), "w");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return replies;
}

}  // namespace

int RunDriver(GameDefinition game, int argc, const char* const* argv) {
    const auto parsed = LaunchOptions::Parse(LaunchOptions::Program::Driver, argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;

    std::signal(SIGPIPE, SIG_IGN);  // a caller that has gone must not keep the game from saving
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> replies(TakeStandardOutput(), std::fclose);
    App app(game, std::get<LaunchOptions>(parsed));
    Driver driver(app);
    if (const Status started = driver.Start(); !started) {
        fmt::print(stderr, "{}\n", started.Error());
        return 1;
    }
    for (std::string line; !World::Current().IsQuitRequested() && std::getline(std::cin, line);) {
        if (Text::Trim(line).empty()) continue;
        std::fputs((driver.Answer(line) + "\n").c_str(), replies.get());
        std::fflush(replies.get());
    }
    return 0;
}
