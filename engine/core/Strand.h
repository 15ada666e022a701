#pragma once

#include "engine/core/Time.h"

#include <functional>
#include <memory>
#include <stop_token>

namespace Engine {

/// Runs work on the thread pool one piece at a time, in the order of posting, so that what it touches needs no lock.
/// Copies are the same strand, and posted work still runs when the last of them is gone. For any thread.
class Strand {
public:
    Strand();

    void Post(std::function<void()> work) const;

    /// Posts after a delay on the real clock, unless a stop has been requested before the work's turn.
    void PostAfter(Seconds delay, std::function<void()> work, std::stop_token stop = {}) const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

} // namespace Engine
