#pragma once

#include "engine/core/Time.h"

#include <optional>

namespace Corvane::Framework::Analytics {

/// A duration as events carry it: truncated toward zero.
constexpr int WholeSeconds(Engine::Seconds span) {
    return static_cast<int>(span.count());
}

/// The seconds since a moment, with their fraction; 0 when it never came.
inline double SecondsSince(std::optional<Engine::UtcTime> moment) {
    return moment ? Engine::Seconds(Engine::Time::UtcNow() - *moment).count() : 0;
}

} // namespace Corvane::Framework::Analytics
