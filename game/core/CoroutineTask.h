#pragma once

#include "engine/core/Owner.h"

#include <functional>
#include <memory>

namespace Tamberlo::Game {

enum class CoroutineState { Ready, Running, Paused, Finished };

/// One run of a routine. Copies control the same run, and dropping them leaves it running. A task that was never
/// started is `Ready`, and stopping or pausing it does nothing.
class CoroutineTask {
public:
    /// Runs the routine's first step at once. `onComplete` follows its last, unless the run is stopped.
    void Start(Engine::Owner& host, Engine::Task<> routine, std::function<void()> onComplete = {});

    CoroutineState State() const { return _run->state; }
    bool IsFinished() const { return State() == CoroutineState::Finished; }

    void Stop();
    void Pause() { Switch(CoroutineState::Running, CoroutineState::Paused); }
    void Resume() { Switch(CoroutineState::Paused, CoroutineState::Running); }

private:
    struct Run {
        CoroutineState state = CoroutineState::Ready;
        Engine::TaskHandle handle;
    };

    static Engine::Task<> Drive(std::shared_ptr<Run> run, Engine::Task<> routine, std::function<void()> onComplete);
    void Switch(CoroutineState from, CoroutineState to);

    std::shared_ptr<Run> _run = std::make_shared<Run>();
};

} // namespace Tamberlo::Game
