#include "framework/services/runtime/NoStackLogger.h"

#include "engine/core/Log.h"

namespace Corvane::Framework {

void NoStackLogger::Log(std::string_view text) const {
    const bool hadStackTraces = Engine::Log::HasStackTraces(Engine::LogType::Log);
    Engine::Log::SetStackTraces(Engine::LogType::Log, false);
    _logger.Log(LogLevel::Trace, text);
    Engine::Log::SetStackTraces(Engine::LogType::Log, hadStackTraces);
}

std::unique_ptr<ISimpleLogger> NoStackLoggerFactory::CreateLogger(std::string_view serviceName) {
    return std::make_unique<NoStackLogger>(serviceName);
}

} // namespace Corvane::Framework
