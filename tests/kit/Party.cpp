/*
 * Starts a server process on the loopback and plays several game processes against it, each behind
 * a relay that a thread of its own pumps. The server's first output tells the port that the
 * guests' relays then send to; after that a reader thread gathers the log. Step moves all games at
 * once, and Until, EnterLobby and QuickJoin are built on it. The destructor ends the games first,
 * then the server, then the log reader.
 */
#include "tests/kit/Party.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <future>

#include "engine/storage/Files.h"

using namespace std::chrono_literals;
using Node = Drive::Node;

// The order of the members matters: the relay is pumped before the game starts, and at the end the
// game goes before the pump, and the pump before the relay.
Party::Guest::Guest(const NetAddress& server, const std::string& playerName, const Node& saved,
                    std::vector<std::string> flags)
    : name(playerName), relay_(server), pump_([this](std::stop_token stop) {
          // Only this thread pumps the relay; the atomics carry the test's wishes in and the
          // counts out, with each round.
          for (; !stop.stop_requested(); std::this_thread::sleep_for(1ms)) {
              relay_.trouble = trouble_;
              relay_.stalled = stalled_;
              relay_.Pump();
              stalledDatagrams_ = relay_.stalledDatagrams;
              stalledBytes_ = relay_.stalledBytes;
          }
      }) {
    Node record{{"playerName", name}, {"playerMoney", 10000}, {"selectedVehicle", 0}, {"tutorialsSkipped", true}};
    // Fields of `saved` win over the defaults above.
    record.update(saved);
    std::ofstream(data_.Path() / "Ostrel_SaveData.json") << record;

    const std::string address = fmt::format("127.0.0.1:{}", relay_.Address().port);
    flags.insert(flags.end(), {"--scene", "1", "--data", data_.Path(), "--server", address});
    game_.emplace(std::move(flags));
}

Node Party::Guest::CarOf(const Guest& owner) {
    for (const Node& car : Cars())
        if (&owner == this ? car["fields"]["isLocalPlayer"] == true : car["fields"]["playerName"] == owner.name)
            return car;
    return nullptr;
}

bool Party::Guest::CanUseLobby() {
    return game_->Shows("Online - In Lobby") && game_->Field("Button", "Lobby/Main/Card/Menu", "interactable") == true;
}

Party::Party() {
    int ends[2];
    // Close-on-exec keeps games started later from inheriting the pipe; the copy that dup2 makes
    // as the server's stdout stays open.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    const std::string program = Files::ProgramFolder() / "ostrel-server";
    const std::string emulator = Drive::Emulator();
    const char* words[] = {emulator.c_str(), program.c_str(), "--bind", "127.0.0.1", "--port", "0", nullptr};
    const char** argv = emulator.empty() ? words + 1 : words;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawnp(&server_, argv[0], &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy open, the reader would never see the end of the log, and the destructor's
    // join would hang.
    close(ends[1]);
    serverLog_ = fdopen(ends[0], "r");
    if (error || std::fscanf(serverLog_, "Listening on 127.0.0.1:%hu", &address_.port) != 1)
        throw std::runtime_error("cannot start " + program);
    // Read as it comes, so that the server never waits for the pipe.
    logReader_ = std::jthread([this] {
        // A line longer than 4095 characters comes in as several entries.
        char line[4096];
        while (std::fgets(line, sizeof line, serverLog_)) {
            const std::scoped_lock lock(logged_);
            serverLines_.emplace_back(line, std::strcspn(line, "\n"));
        }
    });
}

Party::~Party() {
    guests_.clear();
    // A stopped process would not act on SIGTERM until it goes on. Once the server is gone the
    // pipe ends, so the reader returns and the stream can be closed.
    kill(server_, SIGCONT);
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
    if (logReader_.joinable()) logReader_.join();
    std::fclose(serverLog_);
}

void Party::PauseServer(bool paused) { kill(server_, paused ? SIGSTOP : SIGCONT); }

double Party::ServerCpuSeconds() const {
    clockid_t clock;
    timespec time{};
    if (clock_getcpuclockid(server_, &clock) == 0) clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

std::vector<std::string> Party::ServerLog() {
    const std::scoped_lock lock(logged_);
    return serverLines_;
}

Party::Guest& Party::Add(const std::string& name, const Node& saved, std::vector<std::string> flags) {
    // A list does not move its elements, so this reference holds until Kill or End removes the
    // guest.
    Guest& guest = guests_.emplace_back(address_, name, saved, std::move(flags));
    guest->Step(3.1, 20);
    return guest;
}

void Party::Kill(Guest& guest) {
    guest->Kill();
    guests_.remove_if([&guest](const Guest& other) { return &other == &guest; });
}

std::optional<int> Party::End(Guest& guest, int signal) {
    if (signal) guest->SendSignal(signal);
    const std::optional<int> ended = guest->EndsWithin(10 * Drive::Slowness());
    if (ended) guests_.remove_if([&guest](const Guest& other) { return &other == &guest; });
    return ended;
}

void Party::Step(double seconds) {
    const Node command{{"do", "step"}, {"seconds", seconds}, {"paced", true}};
    for (const std::function<void()>& task : tasks_) task();
    std::vector<std::future<Node>> running;
    // Do waits for the game's reply, so each guest gets a thread of its own; one after the other,
    // two guests would take twice the time.
    for (Guest& guest : guests_) running.push_back(std::async(std::launch::async, [&] { return guest->Do(command); }));
    for (std::future<Node>& reply : running) reply.get();
    for (const std::function<void()>& task : tasks_) task();
}

std::string Party::RoomOf(Guest& guest) {
    return guest->Field("Ostrel_NetworkManager", "", "lastRoomName").get<std::string>();
}

bool Party::Until(const Condition& condition) {
    const auto end = std::chrono::steady_clock::now() + 60s * Drive::Slowness();
    // The condition is tried before the first step, so one that holds already costs no time.
    for (; !condition(); Step(0.1))
        if (std::chrono::steady_clock::now() > end) return false;
    return true;
}

void Party::EnterLobby(Guest& guest) {
    if (!Until([&] { return guest->Shows("Enter Multiplayer Mode"); })) throw std::runtime_error("no lobby opened");
    guest->Click("Enter");
    if (!Until([&] { return guest.CanUseLobby(); })) throw std::runtime_error("the lobby was not reached");
}

void Party::QuickJoin(Guest& guest) {
    guest->Press("Escape");
    guest->Step(0.3);
    guest->Click("Multiplayer");
    EnterLobby(guest);
    guest->Click("Quick Join");
    if (!Until([&] { return guest.HasNetworkCar(); })) throw std::runtime_error("no room was joined");
    Step(0.3);  // for the old car's state to be handed over
}
