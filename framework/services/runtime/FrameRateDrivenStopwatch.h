#pragma once

#include "engine/core/Owner.h"

#include <chrono>

namespace Corvane::Framework {

/// Measures time in frames: each adds the nominal frame period in whole milliseconds, or its own length while no target
/// frame rate is set. So it stands still while the application is paused. For the main thread.
class FrameRateDrivenStopwatch : public Engine::Owner {
public:
    explicit FrameRateDrivenStopwatch(bool start = true);

    std::chrono::milliseconds Elapsed() const { return _elapsed; }
    bool IsRunning() const { return _running; }

    virtual void Start() { _running = true; }
    void Reset();
    void Restart();

    /// Leaves the frame loop for good, as destruction does.
    void Dispose();

protected:
    virtual void OnLoopSystemUpdate();

private:
    std::chrono::milliseconds _elapsed{};
    bool _running;
};

} // namespace Corvane::Framework
