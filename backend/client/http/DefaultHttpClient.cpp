#include "backend/client/http/DefaultHttpClient.h"

#include "engine/net/Http.h"

namespace Corvane::Quorin {
namespace {

constexpr Engine::Seconds ConnectTimeout = 3s;

HttpClientResponse ToClientResponse(Engine::HttpResponse response) {
    // A status that came before a broken or overlong body is no response. Why none came is still worth a log line.
    if (!response.Succeeded() && response.result != Engine::HttpResult::ProtocolError) {
        return {.Error = std::move(response.error)};
    }
    return {response.status, std::move(response.error), std::move(response.body)};
}

Engine::Future<HttpClientResponse> Send(Engine::HttpRequest request) {
    const Engine::Promise<HttpClientResponse> promise;
    for (const auto& [name, value] : request.headers) {
        // The token comes from outside, and a line break in it would begin a header of its own.
        if (value.find_first_of("\r\n") != std::string::npos) {
            promise.Fail(std::make_exception_ptr(HttpRequestException("A line break in the header " + name)));
            return promise.GetFuture();
        }
    }
    request.headers["Cache-Control"] = "no-cache";
    request.connectTimeout = ConnectTimeout;
    Engine::Http::Send(std::move(request)).Then([promise](const Engine::Future<Engine::HttpResponse>& response) {
        promise.Set(ToClientResponse(response.Get()));
    });
    return promise.GetFuture();
}

} // namespace

Engine::Future<HttpClientResponse> DefaultHttpClient::Get(std::string uri, Engine::Seconds timeout,
                                                          std::stop_token stop) {
    return Send({.url = std::move(uri), .timeout = timeout, .stop = std::move(stop)});
}

Engine::Future<HttpClientResponse> DefaultHttpClient::PostJson(std::string uri, std::string content,
                                                               Engine::Seconds timeout, std::stop_token stop) {
    Engine::HttpRequest request{
        .url = std::move(uri), .body = std::move(content), .timeout = timeout, .stop = std::move(stop)};
    request.headers["Content-Type"] = "application/json; charset=UTF-8";
    if (!_authToken.empty()) {
        request.headers["Authorization"] = "Bearer " + _authToken;
    }
    if (!_persistentClientId.empty()) {
        request.headers["DeviceID"] = _persistentClientId;
    }
    return Send(std::move(request));
}

} // namespace Corvane::Quorin
