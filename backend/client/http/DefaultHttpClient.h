#pragma once

#include "backend/client/http/IHttpClient.h"

namespace Corvane::Quorin {

/// Sends through the engine's HTTP client, past every cache, and gives a server 3 seconds to accept the connection.
class DefaultHttpClient final : public IHttpClient {
public:
    void SetAuthToken(std::string token) override { _authToken = std::move(token); }
    void SetPersistentClientId(std::string id) override { _persistentClientId = std::move(id); }

    Engine::Future<HttpClientResponse> Get(std::string uri, Engine::Seconds timeout, std::stop_token stop) override;
    Engine::Future<HttpClientResponse> PostJson(std::string uri, std::string content, Engine::Seconds timeout,
                                                std::stop_token stop) override;

private:
    std::string _authToken;
    std::string _persistentClientId;
};

class DefaultHttpClientFactory final : public IHttpClientFactory {
public:
    std::unique_ptr<IHttpClient> CreateHttpClient() override { return std::make_unique<DefaultHttpClient>(); }
};

} // namespace Corvane::Quorin
