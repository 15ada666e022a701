#pragma once

#include "engine/core/Time.h"

#include <chrono>

namespace Tamberlo::Game {

/// A reading of the device's wall clock.
using LocalTime = std::chrono::local_time<Engine::UtcTime::duration>;

namespace TimeConverter {

inline LocalTime ToLocal(Engine::UtcTime time) {
    return LocalTime(time.time_since_epoch() + Engine::Time::LocalOffset(time));
}

inline Engine::UtcTime ToUtc(LocalTime time) {
    // The offset goes by the UTC moment, so the first one found may be from the wrong side of a change.
    const Engine::UtcTime unshifted(time.time_since_epoch());
    return unshifted - Engine::Time::LocalOffset(unshifted - Engine::Time::LocalOffset(unshifted));
}

inline LocalTime Now() {
    return ToLocal(Engine::Time::UtcNow());
}

/// The time that really passed, also across a change of the offset.
inline Engine::Seconds TimeDifference(LocalTime max, LocalTime min) {
    return ToUtc(max) - ToUtc(min);
}

} // namespace TimeConverter

} // namespace Tamberlo::Game
