#pragma once

#include "engine/core/Log.h"

#include <functional>
#include <utility>
#include <vector>

namespace Corvane::Quorin {

/// Callbacks that wait for the next reply of one kind, whoever asked for it.
template <class... Args>
class WaitingCallbacks {
public:
    using Callback = std::function<void(const Args&...)>;

    void Add(Callback callback) {
        if (callback) {
            _callbacks.push_back(std::move(callback));
        }
    }

    /// Calls each once, oldest first. One that throws is logged, and one that is added meanwhile waits for the next
    /// reply. The arguments are copies, because a callback may destroy what they came from.
    void Answer(const Args... args) {
        for (const Callback& callback : std::exchange(_callbacks, {})) {
            Engine::Log::Guarded([&] { callback(args...); });
        }
    }

private:
    std::vector<Callback> _callbacks;
};

} // namespace Corvane::Quorin
