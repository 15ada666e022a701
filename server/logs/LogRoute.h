#pragma once

namespace LocalServer {

class Backend;
class Site;

/// The log service. Each portion that comes with a client key and is valid JSON becomes a line of logs.jsonl in the
/// site's folder.
void AddLogRoute(Site& site, const Backend& backend);

} // namespace LocalServer
