#pragma once

#include "engine/core/Time.h"
#include "framework/services/runtime/FrameRateDrivenStopwatch.h"

#include <functional>

namespace Corvane::Framework {

/// Calls back when an interval of frame time has passed, once or again and again. It is made stopped.
class FrameRateDrivenTimer final : public FrameRateDrivenStopwatch {
public:
    /// Every second.
    explicit FrameRateDrivenTimer(std::function<void()> callback);
    FrameRateDrivenTimer(Engine::Seconds interval, bool autoReset, std::function<void()> callback);

    /// Begins a fresh interval, unless one is running.
    void Start() override;

    Engine::Seconds Interval;
    bool AutoReset;

private:
    void OnLoopSystemUpdate() override;

    std::function<void()> _timerCallback;
};

} // namespace Corvane::Framework
