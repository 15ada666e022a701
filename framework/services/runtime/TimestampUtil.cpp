#include "framework/services/runtime/TimestampUtil.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Corvane::Framework::TimestampUtil {

std::int64_t GetTimestamp(Engine::UtcTime moment) {
    return (moment - UnixEpoch) / 1s;
}

Engine::UtcTime UtcDateTimeFromTimestamp(std::int64_t timestamp) {
    const std::chrono::sys_seconds moment{std::chrono::seconds(timestamp)};
    if (moment < std::chrono::sys_days(1y / 1 / 1) || moment >= std::chrono::sys_days(10000y / 1 / 1)) {
        throw std::out_of_range(fmt::format("The timestamp {} is no date", timestamp));
    }
    return moment;
}

} // namespace Corvane::Framework::TimestampUtil
