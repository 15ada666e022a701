#include "server/Server.h"

namespace LocalServer {

Server::Server(const ServerOptions& options) : _site(options.dataFolder) {
    _backend.Start(options.onlyTransport);
    _site.Open();
}

Server::~Server() {
    // Before the services go, since their handlers run on the listeners' threads.
    _backend.Stop();
    _site.Https().Stop();
}

} // namespace LocalServer
