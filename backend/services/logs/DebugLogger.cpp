#include "backend/services/logs/DebugLogger.h"

#include <mutex>

namespace Corvane::Quorin {

void DebugLogger::Log(Engine::LogType type, std::string_view message) {
    // Else one thread could restore what another has just set.
    static std::recursive_mutex mutex;
    const std::lock_guard lock(mutex);

    const bool hadStackTraces = Engine::Log::HasStackTraces(type);
    Engine::Log::SetStackTraces(type, true);
    Engine::Log::Write(type, message);
    Engine::Log::SetStackTraces(type, hadStackTraces);
}

} // namespace Corvane::Quorin
