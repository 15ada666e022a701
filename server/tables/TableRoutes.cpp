#include "server/tables/TableRoutes.h"

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "server/site/Site.h"
#include "server/tables/Gzip.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace LocalServer {

using Engine::Json;

namespace {

constexpr std::string_view Root = "/tables/";
constexpr std::string_view GzipExtension = ".gz";

WebResponse Versions(const std::filesystem::path& folder) {
    std::map<std::string, std::int64_t> latest;
    for (const std::filesystem::path& file : Engine::Files::List(folder)) {
        const std::string stem = file.stem().string();
        const std::size_t separator = stem.find('_');
        const auto version = Engine::ParseNumber<std::int64_t>(stem.substr(0, separator));
        if (file.extension() == ".json" && separator != std::string::npos && version) {
            std::int64_t& highest = latest[stem.substr(separator + 1)];
            highest = std::max(highest, *version);
        }
    }
    Json tables = Json::array();
    for (const auto& [name, version] : latest) {
        tables.push_back({{"name", name}, {"version", version}});
    }
    return {.body = Engine::ToText({{"tables", tables}})};
}

WebResponse Table(const std::filesystem::path& folder, std::string name) {
    name.resize(name.ends_with(GzipExtension) ? name.size() - GzipExtension.size() : 0);
    WebResponse response = FileResponse(folder, name);
    if (response.status == 200) {
        response.body = Gzip(response.body);
    }
    return response;
}

} // namespace

void AddTableRoutes(Site& site) {
    for (const char* setting : {"backend.live.tableUrls", "backend.dev.tableUrls"}) {
        site.Advertise(setting, Json::array({site.Url(Root)}));
    }
    site.Https().Route(std::string(Root), [folder = site.Folder() / "tables"](const WebRequest& request) {
        const std::string name = request.path.substr(Root.size());
        return name == "version.json" ? Versions(folder) : Table(folder, name);
    });
}

} // namespace LocalServer
