/*
 * Measures what relaying costs a separately started server process: CPU share, peak memory and
 * delay per batch. Two hundred bots in this one process fill 25 rooms, then stream on a fixed
 * schedule while being updated in turn. Batches carry their send time, and the receiving bots
 * append the delays to one shared vector, which is sorted for the printed figures.
 */
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <list>
#include <thread>

#include "bench/Bench.h"
#include "online/client/RoomClient.h"

namespace {

constexpr int kRooms = 25, kPlayersPerRoom = 8, kTicksPerSecond = 20;
constexpr int kPlayerBytes = 400, kTrafficCars = 50, kTrafficBytes = 90, kCarsPerBatch = 11;
// Batches a whole room sends per tick: one per player plus the master's traffic, rounded up. 50
// cars at 11 a batch give 60 / 11 = 5, so 8 + 5 = 13.
constexpr int kBatchesPerTick = kPlayersPerRoom + (kTrafficCars + kCarsPerBatch - 1) / kCarsPerBatch;
constexpr double kSeconds = 10;

/// The real ostrel-server, on a free port of the loopback.
class ServerProcess {
public:
    ServerProcess() {
        const std::string program = std::filesystem::canonical("/proc/self/exe").replace_filename("ostrel-server");
        const char* arguments[] = {program.c_str(), "--bind", "127.0.0.1", "--port", "0", nullptr};
        int output[2];
        if (pipe(output) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        if (posix_spawn(&id_, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ) != 0) id_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        // While the parent holds its copy of the write end, the read below cannot see end of file,
        // and would hang if the server exits without a greeting.
        close(output[1]);

        std::string greeting;
        for (char letter; read(output[0], &letter, 1) == 1 && letter != '\n';) greeting += letter;
        close(output[0]);
        // The address is what follows the last space. With no greeting, rfind gives npos, adding 1
        // wraps it to 0, and the address stays empty.
        address_ = greeting.substr(greeting.rfind(' ') + 1);
    }
    ~ServerProcess() {
        // Passing 0 to kill would signal this whole process group.
        if (id_ == 0) return;
        kill(id_, SIGTERM);
        waitpid(id_, nullptr, 0);
    }

    /// Empty if it did not start.
    const std::string& Address() const { return address_; }
    double CpuSeconds() const {
        clockid_t clock;
        timespec time{};
        if (clock_getcpuclockid(id_, &clock) == 0) clock_gettime(clock, &time);
        return time.tv_sec + time.tv_nsec * 1e-9;
    }
    double PeakMegabytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", id_));
        // VmHWM is the peak resident size in kB; stod skips the blanks before the number and stops
        // at the unit.
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
        return 0;
    }

private:
    pid_t id_ = 0;
    std::string address_;
};

/// Streams as a player's game does, and notes how long the others' streams took from their sender to here.
class Bot : public RoomClient {
public:
    Bot(const std::string& server, std::vector<float>& delays) : delays_(delays) {
        settings->server = server;
        settings->keepAliveInStalls = false;
    }

    void CreateCars() {
        // Car 0 exists for each bot; the master adds 1 to 50, the same numbers that Stream sends.
        for (int car = 0; car <= (IsMaster() ? kTrafficCars : 0); ++car)
            SendToRoom(Wire::Create{View(car), LocalActor()});
        Flush();
    }

    void Stream() {
        Send(0, 1, kPlayerBytes);
        // Batches start at 1, 12, 23, 34 and 45. The end is exclusive and capped at 51, so the
        // last one holds 6 cars.
        for (int car = 1; IsMaster() && car <= kTrafficCars; car += kCarsPerBatch)
            Send(car, std::min(car + kCarsPerBatch, kTrafficCars + 1), kTrafficBytes);
        Flush();
    }

private:
    int View(int car) const { return LocalActor() * Protocol::kViewsPerActor + car; }

    void Send(int firstCar, int endCar, size_t size) {
        Wire::Streams batch;
        for (int car = firstCar; car < endCar; ++car) batch.frames.push_back({View(car), 0, Bytes(size)});
        // Only the first frame carries the time, so a batch gives one delay per receiver. This
        // needs at least one car and a size that fits a double.
        const double now = SteadySeconds();
        std::memcpy(batch.frames[0].values.data(), &now, sizeof now);
        SendToRoom(batch);
    }

    void Handle(const Wire::Streamed& notice) override {
        double sentAt;
        std::memcpy(&sentAt, notice.frames[0].values.data(), sizeof sentAt);
        delays_.push_back(static_cast<float>((SteadySeconds() - sentAt) * 1000));
    }

    std::vector<float>& delays_;
};

/// Updates all of them until the condition holds for each, or time is up.
template <class Condition>
bool UpdateUntil(std::list<Bot>& bots, double seconds, Condition holds) {
    for (const double end = SteadySeconds() + seconds; SteadySeconds() < end; std::this_thread::yield()) {
        for (Bot& bot : bots) bot.Update();
        if (std::ranges::all_of(bots, holds)) return true;
    }
    return false;
}

bool FillRooms(std::list<Bot>& bots) {
    for (Bot& bot : bots) bot.Connect();
    if (!UpdateUntil(bots, 10, &Bot::IsReady)) return false;
    // Bots 0 to 7 go to Room 0, bot 199 to Room 24.
    for (int i = 0; Bot & bot : bots) bot.JoinOrCreateRoom(fmt::format("Room {}", i++ / kPlayersPerRoom));
    if (!UpdateUntil(bots, 10, [](Bot& bot) { return bot.Players().size() == kPlayersPerRoom; })) return false;
    for (Bot& bot : bots) bot.CreateCars();
    // The condition never holds, so this keeps all bots updating for a second, giving the
    // creations time to go through before measuring starts.
    UpdateUntil(bots, 1, [](Bot&) { return false; });
    return true;
}

/// Each bot has its own moment within the tick, as real players have.
void Play(std::list<Bot>& bots) {
    constexpr int kTicks = kSeconds * kTicksPerSecond;
    const double start = SteadySeconds();
    std::vector<int> ticksDone(bots.size());
    // The last sends fall due just before 10 s; the extra half second gives them time to arrive.
    while (SteadySeconds() < start + kSeconds + 0.5) {
        for (size_t i = 0; Bot & bot : bots) {
            // Bot 100 of 200 sends tick 3 at (3 + 0.5) / 20 = 0.175 s. A late bot catches up one
            // tick per pass and skips none.
            const double due = start + (ticksDone[i] + 1.0 * i / bots.size()) / kTicksPerSecond;
            if (ticksDone[i] < kTicks && SteadySeconds() >= due) {
                bot.Stream();
                ++ticksDone[i];
            }
            bot.Update();
            ++i;
        }
    }
}

}  // namespace

BENCH(server) {
    const ServerProcess server;
    if (server.Address().empty()) return fmt::print("ostrel-server did not start.\n");
    // 200 ticks * 25 rooms * 13 batches * 7 receivers = 455000.
    const size_t expected = kSeconds * kTicksPerSecond * kRooms * kBatchesPerTick * (kPlayersPerRoom - 1);
    // Declared before the bots, which hold a reference to it, and reserved up front so that it
    // need not reallocate during the timed run.
    std::vector<float> delays;
    delays.reserve(expected);
    std::list<Bot> bots;
    for (int i = 0; i < kRooms * kPlayersPerRoom; ++i) bots.emplace_back(server.Address(), delays);
    if (!FillRooms(bots)) return fmt::print("The rooms did not fill.\n");

    const double cpuBefore = server.CpuSeconds();
    Play(bots);
    const double share = (server.CpuSeconds() - cpuBefore) / kSeconds;
    if (delays.empty()) return fmt::print("Nothing was relayed.\n");

    std::ranges::sort(delays);
    fmt::print("{} rooms of {} for {} s: {} of {} messages relayed\n", kRooms, kPlayersPerRoom, kSeconds, delays.size(),
               expected);
    fmt::print("server: {:.0f}% of one core, {:.1f} MB at most\n", share * 100, server.PeakMegabytes());
    fmt::print("delay from sender to receiver: median {:.2f} ms, 99% within {:.2f} ms, longest {:.2f} ms\n",
               delays[delays.size() / 2], delays[delays.size() * 99 / 100], delays.back());
}
