#include "backend/services/logs/LogSender.h"

#include "backend/client/http/HttpStatusName.h"
#include "backend/client/locator/LogUtil.h"
#include "backend/client/locator/QuorinServices.h"
#include "backend/services/context/QuorinContext.h"
#include "backend/services/logs/DebugLogger.h"
#include "backend/services/logs/LogRecord.h"
#include "engine/core/Device.h"
#include "engine/core/Strings.h"

#include <cerrno>
#include <istream>
#include <system_error>

namespace Corvane::Quorin {
namespace {

using Engine::LogType;

constexpr std::size_t LongestPortion = 204800;
constexpr Engine::Seconds PortionTimeout = 5s;

std::optional<std::string> ReadLine(std::istream& reader) {
    std::string line;
    errno = 0;
    if (std::getline(reader, line)) {
        return line;
    }
    // A read that failed is no end of the log: taken for one, the rest would be reported as sent.
    if (reader.bad()) {
        throw std::system_error(errno != 0 ? errno : EIO, std::generic_category(), "Cannot read the captured log");
    }
    return std::nullopt;
}

void Report(LogType type, const std::string& message) {
    DebugLogger::Log(type, "[LogSender] " + message);
}

} // namespace

LogSender::LogSender(const QuorinContext* context) {
    if (context) {
        _apiKey = context->Config().ClientKey();
        _url = context->Config().LogReporterUrl;
        _connectionId = Engine::ParseNumber<int>(context->Communicator().ConnectionId()).value_or(0);
        _userId = context->Auth().UserID();
    }
}

Engine::Task<bool> LogSender::SendAsync(std::istream* reader) const {
    if (_apiKey.empty() || _url.empty()) {
        Report(LogType::Warning, "Invalid apiKey or url");
        co_return false;
    }
    const std::unique_ptr<IHttpClient> client = QuorinServices::HttpClientFactory().CreateHttpClient();
    client->SetAuthToken(_apiKey);
    for (std::optional<std::string> line = ReadLine(*reader); line;) {
        if (!co_await PostPortion(client.get(), GetPortionContent(*reader, line))) {
            co_return false;
        }
    }
    Report(LogType::Log, fmt::format("Sent successfully. UserId = {}, ConnectionId = {}", _userId, _connectionId));
    co_return true;
}

std::string LogSender::GetPortionContent(std::istream& reader, std::optional<std::string>& line) const {
    const Engine::AppInfo& app = Engine::AppInfo::Get();
    std::string content = fmt::format(R"({{"connectionID":{},"userID":{},"version":"{}","platform":"{}","list":[{})",
                                      _connectionId, _userId, Escape(app.version), Escape(app.platform), line.value());
    for (line = ReadLine(reader); line && content.size() + line->size() <= LongestPortion; line = ReadLine(reader)) {
        content += ',' + *line;
    }
    return content + "]}";
}

Engine::Task<bool> LogSender::PostPortion(IHttpClient* client, std::string content) const {
    try {
        const HttpClientResponse response = co_await client->PostJson(_url, std::move(content), PortionTimeout);
        const std::string status = fmt::format("{} {}", response.ResponseCode, HttpStatusName(response.ResponseCode));
        Report(LogType::Log, response.IsSuccess()
                                 ? "Send log portion result code = " + status
                                 : fmt::format("Failed posting log. Result code = {} {}", status, response.Error));
        co_return response.IsSuccess();
    } catch (...) {
        Report(LogType::Error, "Error posting log portion: " + LogUtil::GetReducedException(std::current_exception()));
        co_return false;
    }
}

} // namespace Corvane::Quorin
