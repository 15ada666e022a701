/*
 * Drives one routine on a host and keeps its state in a `Run` that all copies of the task share.
 * The state goes from Ready to Running, may switch between Running and Paused, and ends at
 * Finished.
 */
#include "game/core/CoroutineTask.h"

#include "engine/core/Log.h"

#include <array>
#include <utility>

namespace Tamberlo::Game {

void CoroutineTask::Start(Engine::Owner& host, Engine::Task<> routine, std::function<void()> onComplete) {
    // A copy, since the routine's first step may replace this task.
    const std::shared_ptr<Run> run = _run;
    if (run->state != CoroutineState::Ready) {
        constexpr std::array Names = {"Ready", "Running", "Paused", "Finished"};
        Engine::Log::Error("Unable to start coroutine in state: {}", Names[static_cast<std::size_t>(run->state)]);
        return;
    }
    // Set before the host runs the first step, which may already stop or pause this task.
    run->state = CoroutineState::Running;
    run->handle = host.Run(Drive(run, std::move(routine), std::move(onComplete)));
    // A stop during the first step came before the handle was stored, so it is repeated on the
    // real one.
    if (run->state == CoroutineState::Finished) {
        run->handle.Stop();
    }
}

void CoroutineTask::Stop() {
    if (State() != CoroutineState::Ready) {
        _run->state = CoroutineState::Finished;
        _run->handle.Stop();
    }
}

Engine::Task<> CoroutineTask::Drive(std::shared_ptr<Run> run, Engine::Task<> routine,
                                    std::function<void()> onComplete) {
    // The run is also over when its routine throws or its host stops it.
    struct FinishAtExit {
        Run& run;
        ~FinishAtExit() { run.state = CoroutineState::Finished; }
    } const finishAtExit{*run};

    co_await routine;
    // The state is Finished before the callback runs, and a run that was stopped already had it
    // and skips the callback.
    if (std::exchange(run->state, CoroutineState::Finished) != CoroutineState::Finished && onComplete) {
        onComplete();
    }
}

void CoroutineTask::Switch(CoroutineState from, CoroutineState to) {
    if (State() == from) {
        _run->state = to;
        _run->handle.SetPaused(to == CoroutineState::Paused);
    }
}

} // namespace Tamberlo::Game
