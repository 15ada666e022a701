#include "engine/core/Task.h"

#include "engine/core/Log.h"

namespace Engine {

void Detail::Routine::Step() {
    wait = nullptr;
    stepping = true;
    leaf.resume();
    stepping = false;

    if (*error) {
        Log::Exception(*error);
    }
    if (stopped || root.done()) {
        Stop();
    }
}

void Detail::Routine::Stop() {
    stopped = true;
    // A frame that is on the stack cannot be destroyed; Step comes back here.
    if (root && !stepping) {
        --owner->tasks;
        std::exchange(root, nullptr).destroy();
    }
}

void TaskHandle::Stop() {
    // A copy, since the task's frame may hold the last other handle.
    if (const auto routine = _routine) {
        routine->Stop();
    }
}

void TaskHandle::SetPaused(bool paused) {
    if (_routine) {
        _routine->paused = paused;
    }
}

} // namespace Engine
