#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

class Clock;

using Seconds = std::chrono::duration<double>;
using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

/// All time comes from here, so that a test can run a day in a millisecond. Game and real time stand still within a
/// frame and belong to the main thread; the date can be read from any thread.
namespace Time {

inline constexpr Seconds FixedStep{0.02};

/// Time since the start that follows the time scale, and its growth in this frame.
Seconds Game();
Seconds Delta();

/// Unscaled time since the start, and its growth in this frame.
Seconds Real();
Seconds RealDelta();

float Scale();
void SetScale(float scale);

std::int64_t FrameCount();

/// Frames a second. While it is not positive, as at the start, the loop runs at 60.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

UtcTime UtcNow();
std::int64_t UnixSeconds();

/// What the device's time zone adds to UTC at that moment.
std::chrono::seconds LocalOffset(UtcTime moment);

/// For the frame loop.
void UseClock(Clock& clock);
void WaitForFrame();
void BeginFrame();

} // namespace Time

} // namespace Engine

// NOLINTNEXTLINE: every layer writes its waits as 500ms and 2s.
using namespace std::chrono_literals;
