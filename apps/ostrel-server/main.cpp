#include <fmt/chrono.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "online/server/RoomServer.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

/// The first stops the server, which bids its clients farewell; a second ends it at once.
void OnSignal(int signal) {
    if (stopRequested) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    stopRequested = 1;
}

void Print(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

void PrintWithTime(const std::string& line) {
    Print(fmt::format("{:%F %T} {}", fmt::gmtime(std::time(nullptr)), line));
}

}  // namespace

int main(int argc, char** argv) {
    RoomServer::Settings settings{.address = {.host = "0.0.0.0"}, .log = PrintWithTime};
    CLI::App flags("Ostrel's room server");
    flags.add_option("--bind", settings.address.host, "The address to listen on")->capture_default_str();
    flags.add_option("--port", settings.address.port, "The UDP port; 0 takes any free one")->capture_default_str();
    CLI11_PARSE(flags, argc, argv);

    // SIGHUP too, from a closed terminal or a logout; one that the server was started with ignored (nohup) stays so.
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT})
        if (std::signal(signal, OnSignal) == SIG_IGN) std::signal(signal, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);  // the rooms outlive whoever reads the log
    try {
        RoomServer server(settings);
        Print("Listening on " + server.Address().Text());
        server.Run([] { return stopRequested != 0; });
        PrintWithTime("stopped");
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "ostrel-server: {}\n", error.what());
        return 1;
    }
}
