#include "server/Server.h"

namespace LocalServer {

Server::Server(const ServerOptions& options) : _site(options.dataFolder) {
    _site.Open();
}

Server::~Server() {
    // Before the services go, since their handlers run on the listener's thread.
    _site.Https().Stop();
}

} // namespace LocalServer
