#include "framework/services/runtime/FrameRateDrivenStopwatch.h"

#include "engine/core/Loop.h"
#include "engine/core/Time.h"

#include <cmath>

namespace Corvane::Framework {

FrameRateDrivenStopwatch::FrameRateDrivenStopwatch(bool start) : _running(start) {
    Engine::Loop::Get().Systems.Add(this, &FrameRateDrivenStopwatch::OnLoopSystemUpdate);
}

void FrameRateDrivenStopwatch::Reset() {
    _running = false;
    _elapsed = {};
}

void FrameRateDrivenStopwatch::Restart() {
    _elapsed = {};
    Start();
}

void FrameRateDrivenStopwatch::Dispose() {
    Engine::Loop::Get().Systems.Remove(this);
}

void FrameRateDrivenStopwatch::OnLoopSystemUpdate() {
    if (_running) {
        const int frameRate = Engine::Time::TargetFrameRate();
        const Engine::Seconds frame = frameRate > 0 ? Engine::Seconds(1.0 / frameRate) : Engine::Time::RealDelta();
        _elapsed += std::chrono::milliseconds(std::llround(frame / 1ms));
    }
}

} // namespace Corvane::Framework
