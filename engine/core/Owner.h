#pragma once

#include "engine/core/Task.h"

#include <functional>
#include <memory>
#include <utility>

namespace Engine {

/// Anything that handlers, tasks and references can be tied to, so that they end with it. Derive from it, or hold one
/// as a member. For the main thread.
class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    /// Runs the task up to its first wait; the frame loop resumes it from there for as long as this owner lives.
    TaskHandle Run(Task<> task);

    /// Stops every task that this owner runs. A task that calls this goes on to its next wait, and ends there.
    void StopTasks();

    /// Wraps a callable, or a member function of this owner, into a callback that does nothing once the owner is gone.
    template <class F>
    auto Guard(F callback) const {
        return [life = _life, callback = std::move(callback)](auto&&... args) mutable {
            if (life->alive) {
                callback(std::forward<decltype(args)>(args)...);
            }
        };
    }
    template <class T, class R, class... Args>
    auto Guard(R (T::*method)(Args...)) {
        return Guard(std::bind_front(method, static_cast<T*>(this)));
    }

    std::shared_ptr<const Life> GetLife() const { return _life; }

protected:
    /// Counts as gone from now on, although the memory is freed later.
    void EndLife();

private:
    std::shared_ptr<Life> _life;
};

/// The owner that lives as long as the application: for handlers without an object, and for work that must outlive
/// the screen that started it.
Owner& PersistentOwner();

} // namespace Engine
