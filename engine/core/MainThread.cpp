/*
 * Brings work from any thread to the main one through a locked queue that is emptied in one go.
 */
#include "engine/core/MainThread.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"

#include <mutex>
#include <thread>
#include <vector>

namespace Engine::MainThread {

namespace {

// Set during static initialisation, which runs on the thread that goes on to main.
const std::thread::id mainThreadId = std::this_thread::get_id();

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> work;

    ~Queue() {
        // What the dropped work holds may post again as it is destroyed.
        while (!TakeAll().empty()) {
        }
    }

    std::vector<std::function<void()>> TakeAll() {
        const std::lock_guard lock(mutex);
        return std::exchange(work, {});
    }
};

} // namespace

bool IsCurrent() {
    return std::this_thread::get_id() == mainThreadId;
}

void Post(std::function<void()> work) {
    Queue& queue = Global<Queue>();
    const std::lock_guard lock(queue.mutex);
    queue.work.push_back(std::move(work));
}

void RunPosted() {
    // Runs with the queue unlocked, so work may post more; that waits for the next call.
    for (const auto& work : Global<Queue>().TakeAll()) {
        Log::Guarded(work);
    }
}

} // namespace Engine::MainThread
