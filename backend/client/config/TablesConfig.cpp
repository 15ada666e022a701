#include "backend/client/config/TablesConfig.h"

#include "backend/client/config/Rotation.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <stdexcept>

namespace Corvane::Quorin::TablesConfig {
namespace {

constexpr int BeforeFirst = -1;

struct State {
    VersionsResolution versioning = VersionsResolution::Default;
    std::vector<std::string> urls;
    Rotation rotation{BeforeFirst};
};

State& Tables() {
    return Engine::Global<State>();
}

} // namespace

VersionsResolution Versioning() {
    return Tables().versioning;
}

void SetVersioning(VersionsResolution versioning) {
    Tables().versioning = versioning;
}

const std::vector<std::string>& TablesUrls() {
    return Tables().urls;
}

void ResetTablesUrls() {
    Tables().urls.clear();
    Tables().rotation.SetIndex(BeforeFirst);
}

void AddTableUrl(std::string_view url) {
    url = Engine::Trim(url);
    if (!url.empty()) {
        Tables().urls.emplace_back(url).append(url.ends_with('/') ? "" : "/");
    }
}

void Init(const QuorinObject& data) {
    const auto urls = data.SafeGetValue<QuorinList>("tables_path");
    if (std::ranges::any_of(urls, [](const QuorinValue& url) { return !url.As<std::string>(); })) {
        throw std::invalid_argument("An element of tables_path is not text");
    }
    ResetTablesUrls();
    for (const QuorinValue& url : urls) {
        AddTableUrl(*url.As<std::string>());
    }
}

std::optional<std::string> GetTablesPath(bool next) {
    State& tables = Tables();
    if (next) {
        tables.rotation.Advance(tables.urls);
    }
    return tables.rotation.Current(tables.urls);
}

} // namespace Corvane::Quorin::TablesConfig
