/*
 * Stands in for the HTTP layer of the backend services, so that a test decides how and when
 * requests end. Install registers a services factory whose clients all lead back to one
 * ScriptedHttp. A POST is stored with its promise and stays pending until the test calls Answer,
 * while a GET is handed to onGet at once.
 */
#pragma once

#include "backend/client/locator/QuorinServices.h"
#include "backend/services/context/EngineQuorinServicesFactory.h"
#include "tests/backend/services/logs/FailingAllocation.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Quorin {

/// Keeps the POSTs of the backend's HTTP clients, for the test to answer, and passes their GETs to it.
class ScriptedHttp {
public:
    struct Post {
        std::string url, token, body;
        Engine::Seconds timeout;
        Engine::Promise<HttpClientResponse> response;

        void Answer(int status, std::string content = "") const {
            response.Set(HttpClientResponse{.ResponseCode = status, .Content = std::move(content)});
        }
    };

    /// Initializes QuorinServices with the engine's services and this for HTTP.
    void Install() { QuorinServices::Initialize(std::make_unique<Services>(*this)); }

    // A further POST can move the elements, so a reference to one doesn't last beyond the next
    // request.
    std::vector<Post> posts;
    bool outOfMemory = false; ///< Each client asked for then finds no memory to be made in.
    // Must be set before the first GET, as calling an empty std::function throws.
    std::function<Engine::Future<HttpClientResponse>(const std::string& url, std::stop_token)> onGet;

private:
    // One type serves as factory and client. The token belongs to the single client, so a new one
    // starts without any.
    struct Client final : IHttpClient, IHttpClientFactory {
        explicit Client(ScriptedHttp& script) : http(script) {}

        std::unique_ptr<IHttpClient> CreateHttpClient() override {
            // Armed right before make_unique, so that the client's own allocation is the one to
            // fail.
            if (http.outOfMemory) {
                Testing::FailNextAllocation();
            }
            return std::make_unique<Client>(http);
        }
        void SetAuthToken(std::string value) override { token = std::move(value); }
        void SetPersistentClientId(std::string) override {}
        Engine::Future<HttpClientResponse> Get(std::string uri, Engine::Seconds, std::stop_token stop) override {
            return http.onGet(uri, stop);
        }
        Engine::Future<HttpClientResponse> PostJson(std::string uri, std::string content, Engine::Seconds timeout,
                                                    std::stop_token) override {
            // The token is copied as it stands now; a later SetAuthToken leaves stored posts as
            // they are.
            http.posts.push_back({std::move(uri), token, std::move(content), timeout});
            return http.posts.back().response.GetFuture();
        }

        ScriptedHttp& http;
        std::string token;
    };

    struct Services final : EngineQuorinServicesFactory {
        explicit Services(ScriptedHttp& script) : http(script) {}

        std::unique_ptr<IHttpClientFactory> CreateHttpClientFactory() override {
            return std::make_unique<Client>(http);
        }

        ScriptedHttp& http;
    };
};

} // namespace Corvane::Quorin
