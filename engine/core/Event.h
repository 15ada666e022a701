#pragma once

#include "engine/core/Log.h"
#include "engine/core/Owner.h"

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

/// A multicast event. Each handler has an owner and is skipped once that owner is gone. A raise calls the handlers
/// that were there when it began, in the order they were added, so they may add, remove and destroy freely, the event
/// included. For the main thread.
template <class... Args>
class Event {
public:
    /// Adds a callable, or a member function of the owner: `Add(this, &Wallet::OnPaid)`.
    template <class T, class F>
    void Add(T* owner, F handler) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            Append({owner->GetLife(), handler, std::bind_front(handler, owner)});
        } else {
            Append({owner->GetLife(), {}, std::move(handler)});
        }
    }

    /// Removes all handlers of the owner.
    void Remove(const Owner* owner) {
        RemoveIf([life = owner->GetLife()](const Handler& handler) { return handler.life == life; });
    }

    /// Removes the latest entry of that member function.
    template <class Method>
    void Remove(const Owner* owner, Method method) {
        if (const Handler* found = FindLatest(owner, method)) {
            RemoveIf([found](const Handler& handler) { return &handler == found; });
        }
    }

    template <class Method>
    bool Contains(const Owner* owner, Method method) const {
        return FindLatest(owner, method) != nullptr;
    }

    void Clear() { _handlers.reset(); }
    bool IsEmpty() const { return !_handlers || std::ranges::none_of(*_handlers, &Handler::IsAlive); }

    /// An exception from a handler ends the raise and reaches the caller.
    void Raise(const Args&... args) const {
        ForEach([&](const Handler& handler) { handler.call(args...); });
    }

    /// An exception from a handler is logged, and the other handlers still run.
    void RaiseGuarded(const Args&... args) const {
        ForEach([&](const Handler& handler) { Log::Guarded([&] { handler.call(args...); }); });
    }

    /// An exception from a handler goes to onError as a std::exception_ptr, and the other handlers still run.
    void RaiseReporting(const auto& onError, const Args&... args) const {
        ForEach([&](const Handler& handler) {
            try {
                handler.call(args...);
            } catch (...) {
                onError(std::current_exception());
            }
        });
    }

private:
    struct Handler {
        std::shared_ptr<const Life> life;
        std::any method; ///< The member function, where the handler is one.
        std::function<void(Args...)> call;

        bool IsAlive() const { return life->alive; }
    };
    using Handlers = std::vector<Handler>;

    void ForEach(const auto& visit) const {
        if (const std::shared_ptr<const Handlers> snapshot = _handlers) {
            for (const Handler& handler : *snapshot) {
                if (handler.IsAlive()) {
                    visit(handler);
                }
            }
        }
    }

    template <class Method>
    const Handler* FindLatest(const Owner* owner, Method method) const {
        const Handler* found = nullptr;
        ForEach([&, life = owner->GetLife()](const Handler& handler) {
            const Method* stored = std::any_cast<Method>(&handler.method);
            if (handler.life == life && stored && *stored == method) {
                found = &handler;
            }
        });
        return found;
    }

    // The list is replaced, never changed: that makes a raise's snapshot free.
    Handlers& RemoveIf(const auto& unwanted) {
        auto kept = std::make_shared<Handlers>();
        ForEach([&](const Handler& handler) {
            if (!unwanted(handler)) {
                kept->push_back(handler);
            }
        });
        _handlers = kept;
        return *kept;
    }

    void Append(Handler handler) {
        RemoveIf([](const Handler&) { return false; }).push_back(std::move(handler));
    }

    std::shared_ptr<const Handlers> _handlers;
};

} // namespace Engine
