/*
 * Assembles the local server: the site, the backend and the attributes, with the routes and
 * handlers that join them. The attributes use the backend's users, so the member order in the
 * class matters.
 */
#include "server/Server.h"

#include "engine/storage/Folders.h"
#include "server/attributes/AttributeHandlers.h"
#include "server/config/ConfigRoute.h"
#include "server/content/ContentRoutes.h"
#include "server/logs/LogRoute.h"
#include "server/tables/TableRoutes.h"

namespace LocalServer {

Server::Server(const ServerOptions& options)
    : _site(options.dataFolder),
      _attributes(_site.Folder() / "attributes.db", GetUsers(), options.setsRegistrationTime) {
    // Routes and handlers are all added before the backend starts and the site opens, so the first
    // request already finds them.
    AddContentRoutes(_site, Engine::Folders::Installation() / "served");
    AddConfigRoute(_site, Engine::Folders::Installation() / "packed" / "remote_config_defaults.json");
    AddLogRoute(_site, GetBackend());
    AddAttributeHandlers(GetBackend(), _attributes, GetUsers(), options.listsUnwrittenAttributes);
    AddTableRoutes(_site);
    _backend.Start(options.onlyTransport);
    _site.Open();
}

Server::~Server() {
    // Before the services go, since their handlers run on the listeners' threads.
    _backend.Stop();
    _site.Https().Stop();
}

} // namespace LocalServer
