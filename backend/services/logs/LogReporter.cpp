#include "backend/services/logs/LogReporter.h"

#include "backend/client/locator/LogUtil.h"
#include "backend/services/context/QuorinContext.h"
#include "backend/services/logs/DebugLogger.h"
#include "backend/services/logs/LogCapture.h"
#include "backend/services/logs/LogSender.h"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace Corvane::Quorin {
namespace {

/// Throws a std::system_error that names the file and the cause when it cannot be opened.
std::ifstream OpenCapturedFile(const std::filesystem::path& file) {
    std::ifstream reader(file);
    if (!reader) {
        throw std::system_error(errno, std::generic_category(), file.string());
    }
    return reader;
}

} // namespace

LogReporter::LogReporter() {
    LogCapture::Instance();
}

void LogReporter::SetQuorinContext(QuorinContext& context) {
    _quorinContext = &context;
}

Engine::Task<bool> LogReporter::SendAsync() {
    // The reporter may be gone by the time the file has been switched; a Ref reads null once its context is.
    const Engine::Ref<QuorinContext> context = _quorinContext;
    const std::optional<std::filesystem::path> file = co_await LogCapture::Instance().SwitchFile();
    if (!file) {
        co_return false;
    }
    try {
        std::ifstream reader = OpenCapturedFile(*file);
        const LogSender sender(context.Get());
        co_return co_await sender.SendAsync(&reader);
    } catch (...) {
        DebugLogger::Log(Engine::LogType::Error,
                         "[LogReporter] " + LogUtil::GetReducedException(std::current_exception()));
        co_return false;
    }
}

void LogReporter::Dispose() {
    LogCapture::Instance().Dispose();
}

} // namespace Corvane::Quorin
