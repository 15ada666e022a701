/*
 * Measures the goals one by one and prints each figure beside its limit. A first argument picks
 * the goals whose names contain it. A miss shows in the output alone, as the exit code stays 0.
 */
#include "benchmarks/Goal.h"
#include "engine/core/Log.h"
#include "engine/core/Program.h"
#include "engine/core/Strings.h"

namespace {

int MeasureGoals(int argc, char** argv) {
    Engine::Log::SetVerboseConsole(false);
    for (const Benchmarks::Goal& goal : Benchmarks::GoalTable::All()) {
        if (argc < 2 || Engine::Contains(goal.name, argv[1])) {
            const double figure = goal.measure();
            fmt::print("{:<72} {:>8.2f}  <= {:<6.2f} {}\n", goal.name, figure, goal.atMost,
                       figure <= goal.atMost ? "ok" : "MISS");
            // Shows each result before the next measurement starts, also when the output is a
            // pipe.
            std::fflush(stdout);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return Engine::RunProgram(argc, argv, MeasureGoals);
}
