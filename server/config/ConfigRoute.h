#pragma once

#include <filesystem>

namespace LocalServer {

class Site;

/// The configuration service. It answers with the values of `defaultsFile`, under the "data" and the "abTests" of
/// config.json in the site's folder. That file is made at the first start and read for each request.
void AddConfigRoute(Site& site, const std::filesystem::path& defaultsFile);

} // namespace LocalServer
