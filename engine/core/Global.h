#pragma once

#include <atomic>
#include <mutex>

namespace Engine {

namespace Detail {

template <class T>
inline std::atomic<T*> GlobalSlot = nullptr;

std::recursive_mutex& GlobalsMutex();
void AddGlobalFinaliser(void (*finalise)());

} // namespace Detail

/// The one T of the running application: made on first use, from any thread, and destroyed when the application ends,
/// latest first. State kept here instead of in a static lets one process, such as a test, start the game afresh.
template <class T>
T& Global() {
    if (T* existing = Detail::GlobalSlot<T>.load(std::memory_order_acquire)) {
        return *existing;
    }
    const std::lock_guard lock(Detail::GlobalsMutex());
    if (!Detail::GlobalSlot<T>.load()) {
        Detail::GlobalSlot<T> = new T();
        Detail::AddGlobalFinaliser([] {
            delete Detail::GlobalSlot<T>.load();
            Detail::GlobalSlot<T> = nullptr;
        });
    }
    return *Detail::GlobalSlot<T>;
}

/// Destroys every Global. The application does this as its last act.
void DestroyGlobals();

} // namespace Engine
