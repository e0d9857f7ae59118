#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <optional>

#include "engine/app/App.h"
#include "engine/app/Driver.h"
#include "engine/app/QuitSignals.h"
#include "engine/core/Text.h"

namespace {

/// Keeps standard output for the replies, and sends whatever else is printed there to standard error.
std::FILE* TakeStandardOutput() {
    std::FILE* replies = fdopen(dup(STDOUT_FILENO), "w");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return replies;
}

/// The lines of standard input, read so that a signal that ends the game is not left waiting behind the next line.
class Commands {
public:
    /// Nothing once the input has ended, or a signal has come.
    std::optional<std::string> Next() {
        for (;;) {
            if (const size_t end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            if (ended_ || QuitSignals::Received()) break;
            pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
            if (poll(&input, 1, -1) < 0) {
                if (errno == EINTR) continue;
                break;
            }
            char bytes[4096];
            const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
            if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (count > 0) buffer_.append(bytes, count);
            ended_ = count <= 0;
        }
        // A last line without its line break is still a command.
        if (buffer_.empty() || QuitSignals::Received()) return {};
        return std::exchange(buffer_, {});
    }

private:
    std::string buffer_;
    bool ended_ = false;
};

}  // namespace

int RunDriver(GameDefinition game, int argc, const char* const* argv) {
    const auto parsed = LaunchOptions::Parse(LaunchOptions::Program::Driver, argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;

    QuitSignals::Catch();
    std::signal(SIGPIPE, SIG_IGN);  // a caller that has gone must not keep the game from saving
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> replies(TakeStandardOutput(), std::fclose);
    App app(game, std::get<LaunchOptions>(parsed));
    Driver driver(app);
    if (const Status started = driver.Start(); !started) {
        fmt::print(stderr, "{}\n", started.Error());
        return 1;
    }
    Commands commands;
    while (!World::Current().IsQuitRequested() && !QuitSignals::Received()) {
        const std::optional<std::string> line = commands.Next();
        if (!line) break;
        if (Text::Trim(*line).empty()) continue;
        std::fputs((driver.Answer(*line) + "\n").c_str(), replies.get());
        std::fflush(replies.get());
    }
    return 0;
}
