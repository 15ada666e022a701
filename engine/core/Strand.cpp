/*
 * Runs work in order by letting one pool job at a time drain a queue. Post adds to the queue of
 * the running job, or starts a job with a new queue when there is none. The weak pointer tells
 * which case holds, and is read and changed under the mutex.
 */
#include "engine/core/Strand.h"

#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"

#include <deque>
#include <mutex>

namespace Engine {

struct Strand::State {
    using Queue = std::deque<std::function<void()>>;

    std::mutex mutex;
    // The pool's job owns the queue. Work usually holds the strand's holder, so owning it here would be a cycle.
    std::weak_ptr<Queue> draining;

    std::function<void()> TakeNext(Queue& queue) {
        const std::lock_guard lock(mutex);
        if (queue.empty()) {
            // Done under the same lock as the test for emptiness; otherwise a Post in between
            // could add work to a queue that nobody drains any more.
            draining.reset();
            return nullptr;
        }
        auto next = std::move(queue.front());
        queue.pop_front();
        return next;
    }
};

Strand::Strand() : _state(std::make_shared<State>()) {}

void Strand::Post(std::function<void()> work) const {
    std::unique_lock lock(_state->mutex);
    if (const auto queue = _state->draining.lock()) {
        queue->push_back(std::move(work));
        return;
    }
    auto queue = std::make_shared<State::Queue>();
    queue->push_back(std::move(work));
    _state->draining = queue;
    lock.unlock();

    ThreadPool::Post([state = _state, queue = std::move(queue)] {
        // If the pool drops this job, the queue goes with it and the weak pointer expires, so a
        // later Post starts afresh.
        while (const auto next = state->TakeNext(*queue)) {
            Log::Guarded(next);
        }
    });
}

// The stop is tested when the work's turn comes, so a request made while it queues behind other
// work still counts.
void Strand::PostAfter(Seconds delay, std::function<void()> work, std::stop_token stop) const {
    auto unlessStopped = [work = std::move(work), stop = std::move(stop)] {
        if (!stop.stop_requested()) {
            work();
        }
    };
    ThreadPool::PostAfter(
        delay, [strand = *this, work = std::move(unlessStopped)]() mutable { strand.Post(std::move(work)); });
}

} // namespace Engine
