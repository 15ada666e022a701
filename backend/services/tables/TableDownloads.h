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

} // namespace Corvane::Quorin
