/*
 * Starts the driver as a child process and talks to it over a socket pair that serves as its
 * standard input and output. A command is one line of JSON and gets one line back; `TryLine`
 * blocks until that line is whole. `process_` is 0 once the child has been waited for, and `Quit`,
 * `Kill` and the destructor rely on this to end it just once.
 */
#include "tests/kit/Drive.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "engine/core/Text.h"
#include "engine/storage/Files.h"

std::string Drive::Emulator() {
    const char* emulator = std::getenv("OSTREL_EMULATOR");
    return emulator ? emulator : "";
}

double Drive::Slowness() {
    // A master at the densest traffic had all its cars after 72 s emulated, after 45 to 53 s under the sanitizers, and
    // after 19 to 20 s natively.
    constexpr double kEmulated = 6;
#if defined(__SANITIZE_ADDRESS__)
    constexpr double kBuilt = 3;
#else
    constexpr double kBuilt = 1;
#endif
    // The figures above give 72 / 19 = 3.8 emulated and 53 / 19 = 2.8 under the sanitizers; both
    // factors are rounded up. Under an emulator its factor alone counts.
    return Emulator().empty() ? kBuilt : kEmulated;
}

Drive::Drive(std::vector<std::string> flags) {
    if (std::ranges::find(flags, "--data") == flags.end()) flags.insert(flags.end(), {"--data", folder.Path()});
    // Both go to the front, the emulator last, so that the command reads emulator, driver, flags.
    flags.insert(flags.begin(), Files::ProgramFolder() / "ostrel-drive");
    if (!Emulator().empty()) flags.insert(flags.begin(), Emulator());
    std::vector<char*> argv;
    // `argv` points into the strings of `flags`, so nothing may be added to `flags` from here on.
    for (std::string& flag : flags) argv.push_back(flag.data());
    argv.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps these ends out of other children started meanwhile; `adddup2` gives the
    // child copies that stay open. A stray copy of the child's end would keep its death from
    // showing as the end of the replies.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket pair");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawnp(&process_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // For the same reason the parent drops its copy: with it open, `TryLine` would wait for ever
    // on a dead driver.
    close(ends[1]);
    if (error) throw std::runtime_error("cannot start " + flags[0]);
    socket_ = ends[0];
    replies_ = fdopen(socket_, "r");
}

Drive::Node Drive::TryLine(const std::string& line) {
    const std::string sent = line + "\n";
    // Writing to a dead driver would otherwise raise SIGPIPE and end the test; so its end is met
    // below, as the end of the replies.
    send(socket_, sent.data(), sent.size(), MSG_NOSIGNAL);
    std::string reply;
    for (int c; (c = getc_unlocked(replies_)) != '\n'; reply += static_cast<char>(c))
        if (c == EOF) throw Ended("the driver ended during " + line);
    return Node::parse(reply);
}

Drive::Node Drive::Do(const Node& command) {
    Node reply = Try(command);
    if (reply["ok"] != true) throw std::runtime_error(command.dump() + " gave " + reply.dump());
    return reply;
}

int Drive::Quit() {
    if (!process_) return 0;
    // Closes the sending half alone: the driver reads the end of its input, and can still write
    // while it finishes. The wait below has no time limit.
    shutdown(socket_, SHUT_WR);
    int status = 0;
    waitpid(std::exchange(process_, 0), &status, 0);
    std::fclose(replies_);
    if (WIFSIGNALED(status)) signal = WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Drive::Kill() {
    if (process_) kill(process_, SIGKILL);
    Quit();
}

void Drive::SendSignal(int signal) {
    if (process_) kill(process_, signal);
}

std::optional<int> Drive::EndsWithin(double seconds) {
    const auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (int status = 0; process_; usleep(10000)) {
        // Asked before the clock, so that even a wait of 0 s notices a driver that has already
        // ended. It is reaped here, and a later `Quit` returns 0 at once.
        if (waitpid(process_, &status, WNOHANG) == process_) {
            process_ = 0;
            std::fclose(replies_);
            if (WIFSIGNALED(status)) signal = WTERMSIG(status);
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        if (std::chrono::steady_clock::now() > due) return {};
    }
    return {};
}

void Drive::Place(const std::string& path, Vec3 position, float yaw, Vec3 velocity) {
    Do({{"do", "place"},
        {"path", path},
        {"position", {position.x, position.y, position.z}},
        {"yaw", yaw},
        {"velocity", {velocity.x, velocity.y, velocity.z}}});
}

void Drive::Set(const std::string& type, const std::string& under, const std::string& field, const Node& value) {
    Node command{{"do", "set"}, {"type", type}, {"field", field}, {"value", value}};
    if (!under.empty()) command["under"] = under;
    Do(command);
}

Drive::Node Drive::GetAll(const std::string& type, const std::string& under) {
    Node command{{"do", "get"}, {"type", type}};
    if (!under.empty()) command["under"] = under;
    return Do(command)["objects"];
}

bool Drive::Shows(const std::string& text) {
    const Node labels = Do({{"do", "texts"}})["texts"];
    return std::any_of(labels.begin(), labels.end(),
                       [&](const Node& label) { return Text::Contains(label["text"].get<std::string>(), text); });
}

std::vector<std::string> Drive::Errors() {
    const Node lines = Do({{"do", "log"}})["lines"];
    std::vector<std::string> errors;
    for (const Node& line : lines)
        if (line["level"] == "error") errors.push_back(line["text"]);
    return errors;
}

double Drive::Megabytes(const std::string& figure) const {
    // Needs a running driver. The line "VmRSS: 204800 kB" gives 200; `stod` skips the blanks and
    // stops at the unit.
    const std::string status = *Files::Read(fmt::format("/proc/{}/status", process_));
    return std::stod(status.substr(status.find(figure + ":") + figure.size() + 1)) / 1024;
}

void Drive::CapMemory(size_t bytes) {
#if !defined(__SANITIZE_ADDRESS__)
    const rlimit limit{.rlim_cur = bytes, .rlim_max = bytes};
    if (process_ && Emulator().empty() && prlimit(process_, RLIMIT_AS, &limit, nullptr) != 0)
        throw std::runtime_error("cannot cap the driver's memory");
#else
    (void)bytes;
#endif
}
