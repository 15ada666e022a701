#include "server/Server.h"

#include "engine/storage/Folders.h"
#include "server/content/ContentRoutes.h"

namespace LocalServer {

Server::Server(const ServerOptions& options) : _site(options.dataFolder) {
    AddContentRoutes(_site, Engine::Folders::Installation() / "served");
    _backend.Start(options.onlyTransport);
    _site.Open();
}

Server::~Server() {
    // Before the services go, since their handlers run on the listeners' threads.
    _backend.Stop();
    _site.Https().Stop();
}

} // namespace LocalServer
