#pragma once

#include "server/backend/Backend.h"
#include "server/backend/HttpEndpoint.h"
#include "server/backend/KcpListener.h"
#include "server/backend/Users.h"
#include "server/backend/WebSocketListener.h"

#include <optional>
#include <string_view>

namespace LocalServer {

class Site;

/// Puts the backend on a site: its users, its three transports, and the settings that lead a client to them. The
/// client keys and the faults to inject are in backend.json, which is made at the first start.
class BackendService {
public:
    explicit BackendService(Site& site);

    /// Opens one transport by its name, or all for the empty name. Handlers should be in place by now.
    void Start(std::string_view onlyTransport);
    /// Afterwards no handler runs for KCP or WebSocket. HTTP stops with the site's listener.
    void Stop();

    Backend& GetBackend() { return _backend; }
    Users& GetUsers() { return _users; }

private:
    BackendService(Site& site, const Json& configuration);

    int OpenKcp();
    int OpenWebSocket();
    void OpenHttp();

    Site& _site;
    Users _users;
    Backend _backend;
    HttpEndpoint _http{_backend};
    std::optional<KcpListener> _kcp;
    std::optional<WebSocketListener> _webSocket;
};

} // namespace LocalServer
