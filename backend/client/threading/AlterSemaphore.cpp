/*
 * Hands permits from finished holders to queued waiters through promises. WaitAsync queues a
 * waiter and, if a permit is free, takes it and releases it at once, so that Release alone serves
 * the queue, from the front.
 */
#include "backend/client/threading/AlterSemaphore.h"

#include <list>
#include <mutex>

namespace Corvane::Threading {

struct AlterSemaphore::State {
    struct Waiter {
        explicit Waiter(std::stop_token stop)
            : cancellation(std::move(stop),
                           [cancelled = promise] { cancelled.Fail(std::make_exception_ptr(OperationCancelled())); }) {}

        Engine::Promise<Permit> promise;
        std::stop_callback<std::function<void()>> cancellation;
    };

    std::mutex mutex;
    int free = 0;
    std::list<Waiter> waiters;
};

void AlterSemaphore::Permit::Release() {
    if (!_state) {
        return;
    }
    std::shared_ptr<State> state = std::move(_state);
    std::list<State::Waiter> next;
    {
        const std::lock_guard lock(state->mutex);
        if (state->waiters.empty()) {
            ++state->free;
            return;
        }
        // Moving the node out lets the promise be set and the waiter destroyed without the lock,
        // so code that runs then can use the semaphore again.
        next.splice(next.end(), state->waiters, state->waiters.begin());
    }
    // A waiter that is cancelled or gone does not keep the permit, whose end passes it on.
    next.front().promise.Set(Permit(std::move(state)));
}

AlterSemaphore::AlterSemaphore(int permits) : _state(std::make_shared<State>()) {
    _state->free = permits;
}

Engine::Future<AlterSemaphore::Permit> AlterSemaphore::WaitAsync(std::stop_token stop) {
    std::unique_lock lock(_state->mutex);
    const Engine::Future<Permit> future = _state->waiters.emplace_back(std::move(stop)).promise.GetFuture();
    if (_state->free > 0) {
        --_state->free;
        // Release locks the same mutex, which is not recursive.
        lock.unlock();
        Permit(_state).Release();
    }
    return future;
}

} // namespace Corvane::Threading
