/*
 * Runs the benchmarks named on the command line, or all of them in order of name if none is given.
 * `Bench::Add` fills the map that `main` reads.
 */
#include <fmt/format.h>

#include <fstream>
#include <map>
#include <vector>

#include "bench/Bench.h"
#include "online/protocol/Protocol.h"

namespace {

// Made at the first call, so adding works even while other files' globals are still being set up.
std::map<std::string_view, void (*)()>& Benchmarks() {
    static std::map<std::string_view, void (*)()> benchmarks;
    return benchmarks;
}

}  // namespace

// The map keeps only a view of the name, whose text must outlive it. A duplicate is refused with
// false.
bool Bench::Add(std::string_view name, void (*run)()) { return Benchmarks().emplace(name, run).second; }

double Bench::ThreadSeconds() { return ::ThreadSeconds(); }

double Bench::ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

int main(int argc, char** argv) {
    std::vector<std::string_view> known, chosen(argv + 1, argv + argc);
    for (const auto& benchmark : Benchmarks()) known.push_back(benchmark.first);
    // Checks all names before running any.
    for (std::string_view name : chosen) {
        if (Benchmarks().contains(name)) continue;
        fmt::print(stderr, "Unknown benchmark '{}' (there are: {})\n", name, fmt::join(known, ", "));
        return 2;
    }
    for (std::string_view name : chosen.empty() ? known : chosen) {
        fmt::print("== {}\n", name);
        std::fflush(stdout);
        Benchmarks()[name]();
    }
}
