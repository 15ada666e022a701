#pragma once

#include <functional>

namespace Corvane::Framework {

class IMainThreadRunner {
public:
    virtual ~IMainThreadRunner() = default;

    /// For any thread. Actions run in the order they were handed in.
    virtual void RunInMainThread(std::function<void()> action) = 0;
};

/// Queues an action for the next frame, also from the main thread. Only one handed in by such an action runs at once.
class MainThreadRunner final : public IMainThreadRunner {
public:
    void RunInMainThread(std::function<void()> action) override;
};

} // namespace Corvane::Framework
