#pragma once

#include "engine/core/Future.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Time.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace Engine {

struct HttpRequest {
    std::string url;
    std::optional<std::string> body; ///< With one the request is a POST, else a GET.
    OrderedMap<std::string> headers;
    Seconds timeout{}; ///< For the whole exchange. With none, only a connection silent for 30 s times out.
    Seconds connectTimeout = 30s;
    std::size_t largestBody = 64 << 20;
    std::stop_token stop;

    /// Told on the main thread how much of the reply has arrived, from 0 to 1.
    std::function<void(float)> onProgress;
};

enum class HttpResult {
    Success,
    ProtocolError,   ///< The server answered with a status of 400 or above.
    ConnectionError, ///< No network, no such host, a refused certificate, a broken connection.
    TimedOut,
    TooLarge,
    Cancelled,
};

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    int status = 0;
    std::string body;
    std::string error; ///< In words, for the log.

    bool Succeeded() const { return result == HttpResult::Success; }
};

/// The HTTP client. It speaks HTTP and HTTPS only and always checks certificates: against the system's authorities,
/// or against the file that the setting "net.trustedCa" names. Without a network every request fails at once.
namespace Http {

/// Starts the exchange, from any thread. The future never fails; it completes on the client's own thread.
Future<HttpResponse> Send(HttpRequest request);

/// Percent-encodes a value for a query or a form.
std::string Escape(std::string_view text);

} // namespace Http

} // namespace Engine
