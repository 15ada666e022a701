#include "server/logs/LogRoute.h"

#include "engine/storage/LineLog.h"
#include "server/backend/Backend.h"
#include "server/site/Site.h"

#include <nlohmann/json.hpp>

namespace LocalServer {
namespace {

constexpr const char* Path = "/api/v1/log/batch";
constexpr std::size_t LargestFile = 16 << 20;

/// Gives the status of the response.
int Store(const std::string& body, const std::filesystem::path& file) {
    try {
        const Json portion = Engine::ParseJson(body, "log portion");
        if (!portion.contains("list") || !portion["list"].is_array()) {
            return 400;
        }
        return Engine::LineLog::Append(file, Engine::ToText(portion) + "\n", LargestFile) ? 200 : 500;
    } catch (const Engine::DataError&) {
        return 400;
    }
}

} // namespace

void AddLogRoute(Site& site, const Backend& backend) {
    site.Advertise("backend.live.logUrl", site.Url(Path));
    site.Advertise("backend.dev.logUrl", site.Url(Path));
    site.Https().Route(Path, [&backend, file = site.Folder() / "logs.jsonl"](const WebRequest& request) {
        return WebResponse{.status = backend.IsClientKey(request.BearerToken()) ? Store(request.body, file) : 401};
    });
}

} // namespace LocalServer
