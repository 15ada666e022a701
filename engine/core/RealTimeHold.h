#pragma once

#include "engine/core/Time.h"

namespace Engine {

/// Marks that something on the real clock is awaited: a reply, a delayed write, work on another thread. While any hold
/// exists, virtual time runs no faster than real time, so that its time-outs stay fair. A copy is one more hold. For
/// any thread.
class RealTimeHold {
public:
    RealTimeHold();
    RealTimeHold(const RealTimeHold&) : RealTimeHold() {}
    RealTimeHold& operator=(const RealTimeHold&) = default;
    ~RealTimeHold();

    static bool Any();

    /// Blocks until no hold is left, but no longer than the limit.
    static void WaitForNone(Seconds limit);
};

} // namespace Engine
