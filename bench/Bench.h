#pragma once

#include <string_view>

/// Defines a benchmark, which prints what it measures. `./run bench` runs all, `./run bench name` one.
#define BENCH(name)                                                    \
    static void Bench_##name();                                        \
    static const bool kAdded_##name = Bench::Add(#name, Bench_##name); \
    static void Bench_##name()

namespace Bench {

bool Add(std::string_view name, void (*run)());
/// The processor time that this thread has used, which other load on the machine disturbs little.
double ThreadSeconds();
/// The memory of this process that is in use.
double ResidentMegabytes();

}  // namespace Bench
