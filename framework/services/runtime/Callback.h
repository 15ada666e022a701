#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>

namespace Corvane::Framework {

/// An optional callback. Calling an empty one does nothing, and copies compare equal, which is how a service tells a
/// repeated request from a new one.
template <typename... Args>
class Callback {
public:
    Callback(std::nullptr_t = nullptr) {}

    template <typename Function>
        requires(!std::same_as<Function, Callback> && std::invocable<Function&, Args...>)
    Callback(Function function) : _function(std::make_shared<std::function<void(Args...)>>(std::move(function))) {}

    void operator()(Args... args) const {
        if (_function && *_function) {
            (*_function)(args...);
        }
    }

    explicit operator bool() const { return _function != nullptr; }
    bool operator==(const Callback&) const = default;

private:
    std::shared_ptr<std::function<void(Args...)>> _function;
};

} // namespace Corvane::Framework
