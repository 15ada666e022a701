#pragma once

#include "backend/client/http/IHttpClient.h"

#include <memory>
#include <stop_token>
#include <string>

namespace Corvane::Quorin {

/// The way to the tables server for one run of the loader. A download that is under way ends with it.
class TableDownloads {
public:
    explicit TableDownloads(std::unique_ptr<IHttpClient> client) : _client(std::move(client)) {}
    ~TableDownloads() { _stop.request_stop(); }

    Engine::Future<HttpClientResponse> Get(std::string url, Engine::Seconds timeout) {
        return _client->Get(std::move(url), timeout, _stop.get_token());
    }

private:
    std::unique_ptr<IHttpClient> _client;
    std::stop_source _stop;
};

/// The name of a common error status, or the number of any other.
inline std::string HttpStatusName(int code) {
    switch (code) {
    case 400: return "BadRequest";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "NotFound";
    case 408: return "RequestTimeout";
    case 429: return "TooManyRequests";
    case 500: return "InternalServerError";
    case 502: return "BadGateway";
    case 503: return "ServiceUnavailable";
    case 504: return "GatewayTimeout";
    default: return std::to_string(code);
    }
}

} // namespace Corvane::Quorin
