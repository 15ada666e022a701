#include "backend/services/logs/LogReporter.h"

#include "backend/services/context/QuorinContext.h"
#include "backend/services/logs/DebugLogger.h"
#include "backend/services/logs/LogCapture.h"
#include "backend/services/logs/LogSender.h"

#include <fstream>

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
    std::ifstream reader(*file);
    if (!reader) {
        DebugLogger::Log(Engine::LogType::Error, fmt::format("[LogReporter] Cannot open {}", file->string()));
        co_return false;
    }
    co_return co_await sender.SendAsync(&reader);
}

void LogReporter::Dispose() {
    LogCapture::Instance().Dispose();
}

} // namespace Corvane::Quorin
