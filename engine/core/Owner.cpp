/*
 * Ties tasks to an owner through a shared life record, which guarded callbacks can still check
 * after the owner is gone.
 */
#include "engine/core/Owner.h"

#include "engine/core/Global.h"
#include "engine/core/Scheduler.h"

namespace Engine {

Owner::Owner() : _life(std::make_shared<Life>()) {}

Owner::~Owner() {
    EndLife();
}

TaskHandle Owner::Run(Task<> task) {
    return _life->alive ? Global<Scheduler>().Start(std::move(task), _life) : TaskHandle();
}

void Owner::StopTasks() {
    if (_life->tasks > 0) {
        Global<Scheduler>().StopTasksOf(*_life);
    }
}

void Owner::EndLife() {
    // Cleared first, so that nothing can start through Run while tasks are being stopped.
    _life->alive = false;
    StopTasks();
}

Owner& PersistentOwner() {
    return Global<Owner>();
}

} // namespace Engine
