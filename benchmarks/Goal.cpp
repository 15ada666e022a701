/*
 * Collects the goals of the benchmark files and supplies the means to measure them. A GoalTable
 * appends its goals to one shared vector as it is constructed, and nothing is measured until a
 * goal's function is called. Times come from running one registered benchmark at a time,
 * allocation counts from a replaced global operator new that feeds a counter for each thread.
 */
#include "benchmarks/Goal.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

thread_local long allocations = 0;

} // namespace

void* operator new(std::size_t size) {
    ++allocations;
    // Asks for at least 1 byte, because malloc(0) may return null, which would pass for a lack of
    // memory.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Benchmarks {

namespace {

std::vector<Goal>& Goals() {
    // Made on first use, since tables in other files may be constructed before the globals of this
    // one.
    static std::vector<Goal> goals;
    return goals;
}

double TimeOf(const Benchmark& work) {
    struct Reporter : benchmark::BenchmarkReporter {
        bool ReportContext(const Context&) override { return true; }
        void ReportRuns(const std::vector<Run>& runs) override { time = runs.front().GetAdjustedRealTime(); }
        double time = 0;
    } reporter;

    benchmark::RegisterBenchmark("measured", work)->MinTime(0.1)->UseRealTime();
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Without this, the next call would run this benchmark again along with its own.
    benchmark::ClearRegisteredBenchmarks();
    return reporter.time;
}

} // namespace

GoalTable::GoalTable(std::initializer_list<Goal> goals) {
    Goals().insert(Goals().end(), goals);
}

const std::vector<Goal>& GoalTable::All() {
    return Goals();
}

std::function<double()> TimeRatio(Benchmark ours, Benchmark peer) {
    return [ours = std::move(ours), peer = std::move(peer)] {
        constexpr int Rounds = 5;
        double ourBest = std::numeric_limits<double>::infinity();
        double peerBest = ourBest;
        for (int round = 0; round < Rounds; ++round) {
            // Taking turns spreads a slow spell over both sides, and the minimum drops the rounds
            // that it hit. Bests of 3 and 4 give 0.75.
            ourBest = std::min(ourBest, TimeOf(ours));
            peerBest = std::min(peerBest, TimeOf(peer));
        }
        return ourBest / peerBest;
    };
}

long CountAllocations(const std::function<void()>& work) {
    const long before = allocations;
    work();
    return allocations - before;
}

} // namespace Benchmarks
