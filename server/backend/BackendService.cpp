/*
 * Wires a backend to a site and tells clients where to find it. Construction loads the settings,
 * applies the faults, advertises the client keys and registers the auth handlers. Start then opens
 * the wanted transports and advertises their addresses, and Stop takes down the KCP and WebSocket
 * listeners.
 */
#include "server/backend/BackendService.h"

#include "engine/storage/Files.h"
#include "server/backend/AuthHandlers.h"
#include "server/backend/Secrets.h"
#include "server/site/Site.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace LocalServer {
namespace {

/// Where the settings point for a closed transport. Nothing listens there, so a client is refused at once.
constexpr int ClosedPort = 1;

/// The file's values, with those it lacks filled in and saved.
Json LoadConfiguration(const std::filesystem::path& file) {
    const auto newClientKey = [] { return "client-" + NewSecret().substr(0, 12); };
    Json configuration = {{"clientKeyLive", newClientKey()},
                          {"clientKeyDev", newClientKey()},
                          {"datagramLossPercent", 0},
                          {"garbageReplyPercent", 0}};
    const Json saved = Engine::ParseJson(Engine::Files::Read(file).value_or("{}"), file.string());
    // Saved values win over the defaults, and unknown keys are kept. The sizes differ exactly when
    // the file lacked a default: one with just the two client keys has 2 entries against 4 and is
    // written again, so that generated keys stay the same at the next start.
    configuration.update(saved);
    if (saved.size() != configuration.size() &&
        !Engine::Files::Replace(file, Engine::ToText(configuration, 2) + "\n", Engine::Files::Access::UserOnly)) {
        throw std::runtime_error(file.string() + ": cannot be written");
    }
    return configuration;
}

} // namespace

// Loads the configuration before delegating, because the backend's initializer needs the client
// keys as well as the constructor's body.
BackendService::BackendService(Site& site) : BackendService(site, LoadConfiguration(site.ObjectFile("backend.json"))) {}

BackendService::BackendService(Site& site, const Json& configuration)
    : _site(site),
      _users(site.Folder() / "users.db"),
      _backend(site.Folder() / "requests.jsonl",
               {configuration["clientKeyLive"].get<std::string>(), configuration["clientKeyDev"].get<std::string>()}) {
    _backend.faults.datagramLossPercent = configuration["datagramLossPercent"].get<int>();
    _backend.faults.garbageReplyPercent = configuration["garbageReplyPercent"].get<int>();
    _site.Advertise("backend.clientKeyLive", configuration["clientKeyLive"]);
    _site.Advertise("backend.clientKeyDev", configuration["clientKeyDev"]);
    // The handlers are in place before Start opens a transport, so no early request finds them
    // missing.
    AddAuthHandlers(_backend, _users);
}

void BackendService::Start(std::string_view onlyTransport) {
    const auto wanted = [&](std::string_view transport) { return onlyTransport.empty() || onlyTransport == transport; };
    const int udpPort = wanted("kcp") ? OpenKcp() : ClosedPort;
    const int webSocketPort = wanted("websocket") ? OpenWebSocket() : ClosedPort;
    if (wanted("http")) {
        OpenHttp();
    }
    for (const std::string mode : {"backend.live.", "backend.dev."}) {
        _site.Advertise(mode + "udpHost", "127.0.0.1");
        _site.Advertise(mode + "udpPort", udpPort);
        _site.Advertise(mode + "webSocketUrls", Json::array({fmt::format("wss://127.0.0.1:{}/", webSocketPort)}));
        _site.Advertise(mode + "httpUrl", _site.Url("/"));
    }
}

void BackendService::Stop() {
    // Destroying the KCP listener stops and joins its thread, which says goodbye to its clients
    // first.
    _kcp.reset();
    _webSocket.reset();
}

int BackendService::OpenKcp() {
    // Builds the listener on the port it is handed and returns the one really bound, which differs
    // when 0 is asked for. If called again, emplace destroys the earlier listener first.
    return _site.BindPort("kcp", [this](int port) { return _kcp.emplace(_backend, port).Port(); });
}

int BackendService::OpenWebSocket() {
    return _site.BindPort(
        "websocket", [this](int port) { return _webSocket.emplace(_backend, port, _site.GetCertificates()).Port(); });
}

void BackendService::OpenHttp() {
    _site.Https().Route("/test_connect.html", [](const WebRequest&) { return WebResponse{200, "ok", "text/html"}; });
    _site.Https().Route("/api/v1/request/", [this](const WebRequest& request) {
        return WebResponse{.body = _http.Post(request.body, request.BearerToken())};
    });
}

} // namespace LocalServer
