/*
 * Keeps one process-wide count of holds under a mutex and wakes waiters when the last hold goes.
 */
#include "engine/core/RealTimeHold.h"

#include <condition_variable>
#include <mutex>

namespace Engine {

namespace {

std::mutex mutex;
std::condition_variable released;
int holds = 0;

} // namespace

RealTimeHold::RealTimeHold() {
    const std::lock_guard lock(mutex);
    ++holds;
}

RealTimeHold::~RealTimeHold() {
    const std::lock_guard lock(mutex);
    if (--holds == 0) {
        released.notify_all();
    }
}

bool RealTimeHold::Any() {
    const std::lock_guard lock(mutex);
    return holds > 0;
}

void RealTimeHold::WaitForNone(Seconds limit) {
    std::unique_lock lock(mutex);
    // The count is tested before sleeping and again on waking, so a hold taken in between keeps
    // the caller waiting.
    released.wait_for(lock, limit, [] { return holds == 0; });
}

} // namespace Engine
