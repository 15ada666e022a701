#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Engine {

class Wait;

/// What outlives an Owner, to tell that it is gone.
struct Life {
    bool alive = true;
    int tasks = 0;
};

namespace Detail {

/// One running task, with the tasks it is awaiting.
struct Routine {
    std::coroutine_handle<> root;   ///< Null once the task has ended.
    std::coroutine_handle<> leaf;   ///< The innermost task, where the next step begins.
    std::exception_ptr* error = {}; ///< Where the root leaves an exception.
    Wait* wait = nullptr;
    std::shared_ptr<Life> owner;
    bool stepping = false;
    bool paused = false;
    bool stopped = false;

    void Step();
    void Stop();
};

struct PromiseBase {
    struct ReturnToParent : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            const PromiseBase& promise = self.promise();
            return promise.parent && !promise.routine->stopped ? promise.parent : std::noop_coroutine();
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToParent final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    Routine* routine = nullptr;
    std::coroutine_handle<> parent;
    std::exception_ptr error;
};

template <class T>
struct PromiseOf : PromiseBase {
    void return_value(T value) { result.emplace(std::move(value)); }
    std::optional<T> result;
};

template <>
struct PromiseOf<void> : PromiseBase {
    void return_void() {}
};

} // namespace Detail

/// A coroutine of the main thread. It begins when an Owner runs it or another task awaits it. Take parameters by value
/// and never write one as a capturing lambda: the coroutine outlives the expression that made it.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::PromiseOf<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task() = default;
    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Task() {
        if (_frame) {
            _frame.destroy();
        }
    }

    /// False for a task that is empty or has been handed on.
    explicit operator bool() const { return static_cast<bool>(_frame); }

    bool await_ready() const { return false; }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> parent) {
        promise_type& promise = _frame.promise();
        promise.parent = parent;
        promise.routine = parent.promise().routine;
        return promise.routine->stopped ? std::coroutine_handle<>(std::noop_coroutine()) : _frame;
    }

    T await_resume() {
        if (_frame.promise().error) {
            std::rethrow_exception(_frame.promise().error);
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(*_frame.promise().result);
        }
    }

private:
    friend class Scheduler;

    explicit Task(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

/// Something a task can await. It is asked at once, and then once a frame, whether it is over.
class Wait {
public:
    virtual bool IsOver() = 0;

    bool await_ready() const { return false; }
    void await_resume() const {}

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> task) {
        Detail::Routine& routine = *task.promise().routine;
        if (!routine.stopped && !routine.paused && IsOver()) {
            return false;
        }
        routine.leaf = task;
        routine.wait = this;
        return true;
    }

protected:
    ~Wait() = default;
};

/// Controls a running task; awaiting it waits for the task's end. Dropping the handle leaves the task running.
class TaskHandle final : public Wait {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<Detail::Routine> routine) : _routine(std::move(routine)) {}

    /// True until the task ends or is stopped, also while it is paused.
    bool IsRunning() const { return _routine && !_routine->stopped; }
    bool IsOver() override { return !IsRunning(); }

    /// A task that stops itself goes on to its next wait, and ends there.
    void Stop();

    /// A paused task is not resumed, whatever it waits for.
    void SetPaused(bool paused);

private:
    std::shared_ptr<Detail::Routine> _routine;
};

} // namespace Engine
