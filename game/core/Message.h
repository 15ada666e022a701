#pragma once

#include "engine/core/Event.h"

namespace Tamberlo::Game {

/// One channel of the message bus.
template <class... Args>
struct Message {
    Engine::Event<Args...> Receive;

    /// Calls the receivers at once, in the order they subscribed. An exception from one reaches the sender.
    void Send(const Args&... args) const { Receive.Raise(args...); }
};

} // namespace Tamberlo::Game
