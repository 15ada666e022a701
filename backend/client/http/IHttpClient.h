#pragma once

#include "engine/core/Future.h"
#include "engine/core/Time.h"

#include <memory>
#include <stdexcept>
#include <stop_token>
#include <string>

namespace Corvane::Quorin {

/// As it is made, it stands for a request that got no response.
struct HttpClientResponse {
    int ResponseCode = 400;
    std::string Error; ///< The status in words when it is an error, or why no response came.
    std::string Content;

    bool IsSuccess() const { return (ResponseCode >= 200 && ResponseCode <= 299) || ResponseCode == 304; }
};

/// The request could not be made at all.
class HttpRequestException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// HTTP as the backend client needs it. A timeout covers the whole exchange, and zero means none. A request goes on
/// when its client is gone, until its stop token ends it.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// Forgets the bearer token.
    void Reset() { SetAuthToken(""); }
    virtual void SetAuthToken(std::string token) = 0;
    virtual void SetPersistentClientId(std::string id) = 0;

    virtual Engine::Future<HttpClientResponse> Get(std::string uri, Engine::Seconds timeout = {},
                                                   std::stop_token stop = {}) = 0;
    /// Only a POST carries the token and the client id.
    virtual Engine::Future<HttpClientResponse> PostJson(std::string uri, std::string content, Engine::Seconds timeout,
                                                        std::stop_token stop = {}) = 0;
};

class IHttpClientFactory {
public:
    virtual ~IHttpClientFactory() = default;
    virtual std::unique_ptr<IHttpClient> CreateHttpClient() = 0;
};

} // namespace Corvane::Quorin
