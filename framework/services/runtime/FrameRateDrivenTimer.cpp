#include "framework/services/runtime/FrameRateDrivenTimer.h"

namespace Corvane::Framework {

FrameRateDrivenTimer::FrameRateDrivenTimer(std::function<void()> callback)
    : FrameRateDrivenTimer(1s, true, std::move(callback)) {}

FrameRateDrivenTimer::FrameRateDrivenTimer(Engine::Seconds interval, bool autoReset, std::function<void()> callback)
    : FrameRateDrivenStopwatch(false), Interval(interval), AutoReset(autoReset), _timerCallback(std::move(callback)) {}

void FrameRateDrivenTimer::Start() {
    if (!IsRunning()) {
        Reset();
        FrameRateDrivenStopwatch::Start();
    }
}

void FrameRateDrivenTimer::OnLoopSystemUpdate() {
    FrameRateDrivenStopwatch::OnLoopSystemUpdate();
    if (!IsRunning() || Elapsed() < Interval) {
        return;
    }
    AutoReset ? Restart() : Reset();
    // A copy, since the callback may destroy the timer.
    if (const auto callback = _timerCallback) {
        callback();
    }
}

} // namespace Corvane::Framework
