#pragma once

#include "engine/core/Event.h"
#include "engine/core/Global.h"

#include <concepts>
#include <type_traits>

namespace Corvane::Framework {

/// Marks the small values that travel through the EventDispatcher.
struct IEvent {};

/// The framework's event bus, keyed by the type of the event. For the main thread.
class EventDispatcher {
public:
    /// Adds a callable, or a member function of the owner unless that one is listening already.
    template <std::derived_from<IEvent> T, class Owner, class Listener>
    static void AddListener(Owner* owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            if (Listeners<T>().Contains(owner, listener)) {
                return;
            }
        }
        Listeners<T>().Add(owner, std::move(listener));
    }

    /// Removes one member function of the owner or, with none named, all its listeners for the event.
    template <std::derived_from<IEvent> T, class... Method>
    static void RemoveListener(const Engine::Owner* owner, Method... method) {
        Listeners<T>().Remove(owner, method...);
    }

    /// A listener that throws ends the dispatch, and the exception reaches the caller.
    template <std::derived_from<IEvent> T>
    static void Dispatch(const T& event) {
        Listeners<T>().Raise(event);
    }

private:
    template <class T>
    static Engine::Event<const T&>& Listeners() {
        struct List : Engine::Event<const T&> {};
        return Engine::Global<List>();
    }
};

} // namespace Corvane::Framework
