#pragma once

#include "backend/client/threading/AlterTask.h"
#include "engine/core/Future.h"

#include <memory>
#include <stop_token>

namespace Corvane::Threading {

/// A counting semaphore whose wait can be awaited; with one permit, a lock that may be held across waits. Waiters are
/// served in order. For any thread.
class AlterSemaphore {
    struct State;

public:
    /// Goes back to its semaphore when released or destroyed, so a task that ends early cannot lose it.
    class [[nodiscard]] Permit {
    public:
        explicit Permit(std::shared_ptr<State> state) : _state(std::move(state)) {}
        Permit(Permit&&) = default;
        ~Permit() { Release(); }

        void Release();

    private:
        std::shared_ptr<State> _state;
    };

    explicit AlterSemaphore(int permits = 1);

    /// Fails with OperationCancelled, taking no permit, when a stop is requested first.
    Engine::Future<Permit> WaitAsync(std::stop_token stop = {});

private:
    std::shared_ptr<State> _state;
};

} // namespace Corvane::Threading
