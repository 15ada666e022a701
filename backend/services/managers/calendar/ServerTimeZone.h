#pragma once

#include "engine/core/Time.h"

#include <chrono>
#include <string>

namespace Corvane::Quorin {

/// The zone that calendars count their days in. It has no daylight saving.
struct ServerTimeZone {
    using LocalTime = std::chrono::local_time<Engine::UtcTime::duration>;

    std::string Id;
    std::chrono::seconds BaseUtcOffset{};

    LocalTime ToLocal(Engine::UtcTime moment) const { return LocalTime(moment.time_since_epoch() + BaseUtcOffset); }
};

} // namespace Corvane::Quorin
