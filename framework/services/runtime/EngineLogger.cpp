#include "framework/services/runtime/EngineLogger.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <fmt/chrono.h>

namespace Corvane::Framework {

namespace {

Engine::LogType TypeOf(LogLevel level) {
    switch (level) {
    case LogLevel::Warning:
    case LogLevel::Critical: return Engine::LogType::Warning;
    case LogLevel::Error: return Engine::LogType::Error;
    default: return Engine::LogType::Log;
    }
}

std::string TimeStamp() {
    const Engine::UtcTime now = Engine::Time::UtcNow();
    const auto second = std::chrono::floor<std::chrono::seconds>(now);
    return fmt::format("[{:%Y-%m-%d %H:%M:%S}.{:03} UTC]", fmt::gmtime(second.time_since_epoch().count()),
                       (now - second) / 1ms);
}

} // namespace

void EngineLogger::Log(LogLevel level, std::string_view message, const std::exception_ptr& exception) const {
    if (level == LogLevel::Error && exception) {
        Engine::Log::Exception(exception);
    } else if (IsEnabled(level)) {
        Engine::Log::Write(TypeOf(level), fmt::format("{} {} {}", TimeStamp(), _scopeString, message));
    }
}

const EngineLoggerFactory& EngineLoggerFactory::Default() {
    static const EngineLoggerFactory factory;
    return factory;
}

} // namespace Corvane::Framework
