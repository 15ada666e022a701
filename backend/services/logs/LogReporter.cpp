#include "backend/services/logs/LogReporter.h"

#include "backend/services/context/QuorinContext.h"
#include "backend/services/logs/DebugLogger.h"
#include "backend/services/logs/LogCapture.h"
#include "backend/services/logs/LogSender.h"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace Corvane::Quorin {

LogReporter::LogReporter() {
    LogCapture::Instance();
}

void LogReporter::SetQuorinContext(QuorinContext& context) {
    _quorinContext = &context;
}

Engine::Task<bool> LogReporter::SendAsync() {
    const LogSender sender(_quorinContext.Get());
    const std::optional<std::filesystem::path> file = co_await LogCapture::Instance().SwitchFile();
    if (!file) {
        co_return false;
    }
    errno = 0;
    std::ifstream reader(*file);
    if (!reader) {
        const int cause = errno;
        DebugLogger::Log(Engine::LogType::Error,
                         fmt::format("[LogReporter] Cannot open {}: {}", file->string(),
                                     cause ? std::generic_category().message(cause) : "unknown cause"));
        co_return false;
    }
    co_return co_await sender.SendAsync(&reader);
}

void LogReporter::Dispose() {
    LogCapture::Instance().Dispose();
}

} // namespace Corvane::Quorin
