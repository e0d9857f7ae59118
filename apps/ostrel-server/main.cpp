#include <fmt/chrono.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "online/server/RoomServer.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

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

    for (int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { stopRequested = 1; });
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
