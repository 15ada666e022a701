#pragma once

#include "engine/core/Task.h"

#include <memory>
#include <vector>

namespace Engine {

/// Keeps the running tasks and resumes them, in the order they were started. Code starts a task with Owner::Run.
class Scheduler {
public:
    ~Scheduler();

    TaskHandle Start(Task<> task, std::shared_ptr<Life> owner);
    void StopTasksOf(const Life& owner);
    void StopAll();

    /// Gives one step to each task whose wait is over.
    void Resume();

private:
    std::vector<std::shared_ptr<Detail::Routine>> _routines;
};

} // namespace Engine
