#include "server/content/ContentRoutes.h"

#include "engine/bundles/Manifest.h"
#include "server/site/Site.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace LocalServer {

namespace {

void AddServer(Site& site, std::string_view setting, std::string_view root, const std::filesystem::path& served) {
    site.Advertise(setting, site.Url(root));
    site.Https().ServeFolder(fmt::format("{}/lmb2/", root), served);

    const std::string versions = fmt::format("{}/lmb2/{}/", root, Engine::BundlePlatform);
    site.Https().Route(versions, [served, versionAt = versions.size()](const WebRequest& request) {
        const std::size_t slash = request.path.find('/', versionAt);
        return FileResponse(served, slash == std::string::npos ? "" : request.path.substr(slash + 1));
    });
}

} // namespace

void AddContentRoutes(Site& site, const std::filesystem::path& served) {
    AddServer(site, "content.firstServer", "", served);
    AddServer(site, "content.secondServer", "/mirror", served);
}

} // namespace LocalServer
