#pragma once

#include "server/attributes/Attributes.h"
#include "server/backend/BackendService.h"
#include "server/site/Site.h"

#include <filesystem>
#include <string>

namespace LocalServer {

struct ServerOptions {
    std::filesystem::path dataFolder;
    std::string onlyTransport; ///< "kcp", "websocket" or "http" closes the other two; empty opens all.
    /// Whether "attr.getAll" lists the attributes that a user never wrote, with their empty values. A server that
    /// lists only what the user holds shows how the game does with one that has never heard of a value.
    bool listsUnwrittenAttributes = true;
    /// Whether a registration gives the new user a "regTS". A server that does not leaves the user without one until
    /// the game writes it.
    bool setsRegistrationTime = true;
};

/// Everything the game talks to, on loopback: for development and tests, not for players on a network. It answers from
/// construction to destruction, on threads of its own.
class Server {
public:
    explicit Server(const ServerOptions& options);
    ~Server();

    Site& GetSite() { return _site; }
    Backend& GetBackend() { return _backend.GetBackend(); }
    Users& GetUsers() { return _backend.GetUsers(); }
    Attributes& GetAttributes() { return _attributes; }

private:
    Site _site;
    BackendService _backend{_site};
    Attributes _attributes;
};

} // namespace LocalServer
