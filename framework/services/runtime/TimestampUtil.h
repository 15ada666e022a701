#pragma once

#include "engine/core/Time.h"

#include <cstdint>

/// Conversions between moments and Unix seconds.
namespace Corvane::Framework::TimestampUtil {

inline constexpr Engine::UtcTime UnixEpoch{};

/// Truncated toward zero.
std::int64_t GetTimestamp(Engine::UtcTime moment);

/// Throws std::out_of_range outside the years 1 to 9999.
Engine::UtcTime UtcDateTimeFromTimestamp(std::int64_t timestamp);

} // namespace Corvane::Framework::TimestampUtil
