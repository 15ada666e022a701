#pragma once

#include <filesystem>

namespace LocalServer {

class Site;

/// Makes the site both of the game's content servers, offering the folder that the packer wrote for them.
///
///     <server>/lmb2/<file>                                  a served file, such as the level-links table
///     <server>/lmb2/Android/<app version>/Android/<name>    a bundle or the manifest, the same for every version
void AddContentRoutes(Site& site, const std::filesystem::path& served);

} // namespace LocalServer
