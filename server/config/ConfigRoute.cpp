#include "server/config/ConfigRoute.h"

#include "engine/storage/Files.h"
#include "server/site/Site.h"

#include <nlohmann/json.hpp>

namespace LocalServer {
namespace {

Engine::Json ReadObject(const std::filesystem::path& file) {
    return Engine::ParseJson(Engine::Files::Read(file).value_or("{}"), file.string());
}

} // namespace

void AddConfigRoute(Site& site, const std::filesystem::path& defaultsFile) {
    const std::filesystem::path file = site.ObjectFile("config.json");
    if (!Engine::Files::Exists(file)) {
        Engine::Files::Replace(file, "{\n  \"data\": {},\n  \"abTests\": []\n}\n");
    }
    site.Advertise("backend.configServer", site.Url(""));
    site.Https().Route("/api/v1/configStrings", [file, defaultsFile](const WebRequest&) {
        Engine::Json reply = {{"data", ReadObject(defaultsFile)}};
        reply.merge_patch(ReadObject(file));
        return WebResponse{.body = Engine::ToText(reply)};
    });
}

} // namespace LocalServer
