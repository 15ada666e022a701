#include "engine/core/Scheduler.h"

#include "engine/core/Log.h"

// The loops here go by index, because both a step and the destructors of a stopped task may start new tasks.

namespace Engine {

Scheduler::~Scheduler() {
    StopAll();
}

TaskHandle Scheduler::Start(Task<> task, std::shared_ptr<Life> owner) {
    if (!task) {
        return {};
    }
    const auto frame = std::exchange(task._frame, nullptr);
    const auto routine = std::make_shared<Detail::Routine>(
        Detail::Routine{.root = frame, .leaf = frame, .error = &frame.promise().error, .owner = std::move(owner)});
    frame.promise().routine = routine.get();
    ++routine->owner->tasks;
    _routines.push_back(routine);
    routine->Step();
    return TaskHandle(routine);
}

void Scheduler::StopTasksOf(const Life& owner) {
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        if (_routines[i]->owner.get() == &owner) {
            _routines[i]->Stop();
        }
    }
}

void Scheduler::StopAll() {
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        _routines[i]->Stop();
    }
}

void Scheduler::Resume() {
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        Detail::Routine& routine = *_routines[i];
        if (routine.stopped || routine.paused) {
            continue;
        }
        // A wait's condition is part of the task: it may throw, or stop the task that it stands in.
        bool over = false;
        routine.stepping = true;
        const bool answered = Log::Guarded([&] { over = routine.wait->IsOver(); });
        routine.stepping = false;
        if (!answered || routine.stopped) {
            routine.Stop();
        } else if (over) {
            routine.Step();
        }
    }
    std::erase_if(_routines, [](const auto& routine) { return !routine->root; });
}

} // namespace Engine
