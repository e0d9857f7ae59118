#include <fmt/format.h>

#include <fstream>
#include <numeric>

#include "bench/Bench.h"
#include "tests/kit/Party.h"
#include "tests/kit/Pinger.h"
#include "tests/kit/RenameFlood.h"

namespace {

using Guest = Party::Guest;

constexpr double kFloodSeconds = 10, kPingsPerSecond = 20;

/// What the kernel has dropped of the datagrams that came to the server's port, for its socket's queue was full.
long KernelDrops(uint16_t port) {
    std::ifstream table("/proc/net/udp");
    const std::string local = fmt::format(":{:04X}", port);
    for (std::string line; std::getline(table, line);) {
        std::istringstream fields(line);
        std::string slot, address, field;
        fields >> slot >> address;
        if (!address.ends_with(local)) continue;
        while (fields >> field) {
        }
        return std::stol(field);
    }
    return -1;
}

bool Stayed(Party& party, Guest& one, Guest& other) {
    for (const std::string& line : party.ServerLog())
        if (line.find(fmt::format("(\"{}\") dropped", one.name)) != std::string::npos) return false;
    return !one.CarOf(other).is_null() && !other.CarOf(one).is_null();
}

/// Thirty members of a room renaming themselves 60 times a second on each of that many addresses, or on the household's
/// own, for 10 s, while Ann and Bob play in a room and a member pings 20 times a second in another, all on 127.0.0.1.
void MeasureFlood(Party& party, Guest& ann, Guest& bob, std::function<void()>& alongside, int addresses,
                  const std::string& host) {
    const auto stepFor = [&](double seconds) {
        for (const double end = SteadySeconds() + seconds; SteadySeconds() < end;) party.Step(1.0 / 60);
    };
    // The hosts of the flood before pay for it after it goes.
    alongside = nullptr;
    stepFor(5);
    Pinger pinger(party.ServerAddress(), {"127.0.0.1", 0}, kPingsPerSecond);
    alongside = [&] { pinger.Pump(); };
    if (!party.Until([&] { return pinger.InRoom(); })) return fmt::print("the pinger found no room\n");
    RenameFlood flood(party.ServerAddress(), addresses, host, fmt::format("Flood of {}", addresses));
    const std::string what = host.empty() ? fmt::format("{} addresses", addresses) : "the household's address";
    if (!flood.IsFull()) return fmt::print("{}: the crowds did not fill their rooms\n", what);

    const long dropsBefore = KernelDrops(party.ServerAddress().port);
    const double cpu = party.ServerCpuSeconds(), start = SteadySeconds();
    std::optional<double> elapsed;
    alongside = [&] {
        flood.Pump(elapsed);
        pinger.Pump();
    };
    pinger.pinging = true;
    for (; SteadySeconds() - start < kFloodSeconds; party.Step(1.0 / 60)) elapsed = SteadySeconds() - start;
    elapsed.reset();
    pinger.pinging = false;
    const double floodCpu = party.ServerCpuSeconds() - cpu;
    const double ended = SteadySeconds();
    std::vector<double> after;
    for (int second = 0; second < 2; ++second) {
        const double from = party.ServerCpuSeconds(), at = SteadySeconds();
        for (; SteadySeconds() - ended < second + 1; party.Step(1.0 / 60)) {
        }
        after.push_back((party.ServerCpuSeconds() - from) / (SteadySeconds() - at));
    }
    const long drops = KernelDrops(party.ServerAddress().port) - dropsBefore;

    std::vector<double> ms = pinger.roundTrips;
    for (double& trip : ms) trip *= 1000;
    std::ranges::sort(ms);
    const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / double(std::max<size_t>(ms.size(), 1));
    fmt::print(
        "{}: server {:.0f}% of a core, {:.1f}% and {:.1f}% in the two seconds after; {} datagrams dropped by "
        "the kernel; {} flooders dropped\n",
        what, 100 * floodCpu / kFloodSeconds, 100 * after[0], 100 * after[1], drops, flood.ClosedCount());
    fmt::print(
        "  ping of another room: mean {:.1f} ms, 99% {:.1f} ms, worst {:.1f} ms, {} of {} unanswered; Ann {}, "
        "Bob {}\n",
        mean, ms.empty() ? 0 : ms[ms.size() * 99 / 100], ms.empty() ? 0 : ms.back(), pinger.Unanswered(), pinger.Sent(),
        Stayed(party, ann, bob) ? "stayed" : "WAS DROPPED", Stayed(party, bob, ann) ? "stayed" : "WAS DROPPED");
    std::map<std::string, int> reasons;
    for (const std::string& line : party.ServerLog())
        if (const size_t at = line.find(") dropped: "); at != std::string::npos)
            ++reasons[line.substr(at + 11, line.find(" (after ", at) - at - 11)];
    for (const auto& [reason, count] : reasons) fmt::print("  so far, {} logged as dropped: {}\n", count, reason);
    alongside = nullptr;
}

}  // namespace

/// A household's play and its ping through floods from many addresses at once, and from its own.
BENCH(crowds) {
    Party party;
    Guest& ann = party.Add("Ann", {{"trafficDensity", 2}});
    Guest& bob = party.Add("Bob");
    party.QuickJoin(ann);
    party.QuickJoin(bob);
    std::function<void()> alongside;
    party.Alongside([&] {
        if (alongside) alongside();
    });
    party.Step(3);  // for the traffic to settle
    MeasureFlood(party, ann, bob, alongside, 1, "127.0.0.1");
    MeasureFlood(party, ann, bob, alongside, 8, "");
    MeasureFlood(party, ann, bob, alongside, 16, "");
}
