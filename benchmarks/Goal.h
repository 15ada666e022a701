#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace Benchmarks {

/// A speed goal: a figure that must not exceed a limit. Most figures are our time over a peer's in the same run, which
/// makes them comparable between machines.
struct Goal {
    std::string name;
    double atMost;
    std::function<double()> measure;
};

/// Makes goals known to scripts/bench. Each benchmark file has one of these at namespace scope.
struct GoalTable {
    GoalTable(std::initializer_list<Goal> goals);

    static const std::vector<Goal>& All();
};

using Benchmark = std::function<void(benchmark::State&)>;

/// Measures our time per iteration over the peer's, taking the best of several alternating runs of each.
std::function<double()> TimeRatio(Benchmark ours, Benchmark peer);

/// How often the work allocates with operator new, on this thread.
long CountAllocations(const std::function<void()>& work);

} // namespace Benchmarks
