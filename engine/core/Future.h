#pragma once

#include "engine/core/Task.h"

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine {

template <class T>
class Future;

namespace Detail {

template <class T>
struct FutureState {
    std::mutex mutex;
    std::atomic<bool> ready = false;
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
    std::exception_ptr error;
    std::vector<std::function<void(Future<T>)>> continuations;
};

} // namespace Detail

/// A result that arrives later, from any thread. A task that awaits it goes on in the main thread's next frame.
template <class T = void>
class Future final : public Wait {
public:
    explicit Future(std::shared_ptr<Detail::FutureState<T>> state) : _state(std::move(state)) {}

    bool IsReady() const { return _state->ready; }

    /// The result of a ready future, or its exception. A result that cannot be copied is handed out once.
    T Get() const {
        if (_state->error) {
            std::rethrow_exception(_state->error);
        }
        if constexpr (std::is_copy_constructible_v<T>) {
            return _state->value.value();
        } else if constexpr (!std::is_void_v<T>) {
            return std::move(_state->value.value());
        }
    }

    /// Calls back with the ready future: on the thread that completes it, or at once when it is complete.
    void Then(std::function<void(Future)> continuation) const {
        std::unique_lock lock(_state->mutex);
        if (!_state->ready) {
            _state->continuations.push_back(std::move(continuation));
            return;
        }
        lock.unlock();
        continuation(*this);
    }

    bool IsOver() override { return IsReady(); }
    T await_resume() const { return Get(); }

private:
    std::shared_ptr<Detail::FutureState<T>> _state;
};

/// The giving end of a Future; copies share it. Only the first result counts.
template <class T = void>
class Promise {
public:
    Future<T> GetFuture() const { return Future<T>(_state); }

    template <class... Value>
    void Set(Value&&... value) const {
        Complete([&] { _state->value.emplace(std::forward<Value>(value)...); });
    }

    void Fail(std::exception_ptr error) const {
        Complete([&] { _state->error = std::move(error); });
    }

private:
    void Complete(const auto& store) const {
        const auto state = _state;
        std::unique_lock lock(state->mutex);
        if (state->ready) {
            return;
        }
        store();
        state->ready = true;
        const auto continuations = std::move(state->continuations);
        lock.unlock();
        for (const auto& continuation : continuations) {
            continuation(Future<T>(state));
        }
    }

    std::shared_ptr<Detail::FutureState<T>> _state = std::make_shared<Detail::FutureState<T>>();
};

} // namespace Engine
