#pragma once

#include "engine/core/Owner.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace Engine {

/// A reference to an Owner that reads null once its target is gone. Dereferencing null throws, which ends the current
/// callback with a log line instead of ending the game. For the main thread.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target ? target->GetLife() : nullptr) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return _life && _life->alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* target = Get()) {
            return *target;
        }
        throw std::logic_error(_life ? "Use of a reference whose target is gone" : "Use of an unset reference");
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::shared_ptr<const Life> _life;
};

} // namespace Engine
