#pragma once

namespace LocalServer {

class Site;

/// Publishes the files "tables/<version>_<name>.json" of the data folder as server tables: each compressed with gzip,
/// and a versions file that names the highest version of each. Files may be added while the server runs.
void AddTableRoutes(Site& site);

} // namespace LocalServer
