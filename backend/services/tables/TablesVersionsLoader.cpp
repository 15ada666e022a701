/*
 * Gets the wanted version of each table from the web when downloads are given, and from the packed
 * list when they are not or when the web fails. LoadFromWeb drives the attempts: each takes a URL,
 * downloads it and passes the text through ReadVersionsFile to ParseVersionsJson. The outcome of
 * the parsing steers the loop: an empty optional ends it, while an exception counts as a failed
 * attempt and may lead to another.
 */
#include "backend/services/tables/TablesVersionsLoader.h"

#include "backend/client/config/TablesConfig.h"
#include "backend/client/http/HttpStatusName.h"
#include "backend/client/json/PlatformJSON.h"
#include "backend/client/threading/AlterTask.h"
#include "engine/core/Waits.h"
#include "framework/services/streaming/TextFileLoader.h"

namespace Corvane::Quorin {
namespace {

// Three attempts have two pauses between them, so the pauses add at most 1 second to the downloads
// themselves.
constexpr int MaxAttempts = 3;
constexpr Engine::Seconds RetryDelay = 500ms;
constexpr Engine::Seconds Timeout = 1s;
constexpr int NotFound = 404;

/// Each call moves on to the next server, which the table downloads then use too.
std::string GetVersionsUrl() {
    const auto base = TablesConfig::GetTablesPath(true);
    if (!base) {
        throw std::runtime_error("No tables URL is configured");
    }
    return *base + "version.json";
}

void ReadVersion(const QuorinObject& table, TableVersions& versions) {
    const std::string* name = table["name"].As<std::string>();
    const QuorinValue& version = table["version"];
    // Only whole numbers pass, of either width: 7 is taken, while 7.5 or "7" throws.
    if (!name || !(version.As<std::int32_t>() || version.As<std::int64_t>())) {
        throw std::runtime_error("A table's name or version is of the wrong kind");
    }
    // A name that is listed twice keeps its last version.
    versions[*name] = *version.To<std::int64_t>();
}

} // namespace

Engine::Task<TablesVersionsLoader::LoadResult> TablesVersionsLoader::Load(TableDownloads* downloads) const {
    if (downloads) {
        if (auto versions = co_await LoadFromWeb(*downloads)) {
            co_return {std::move(*versions), true};
        }
        _logger.Trace("LoadVersion Failed. Trying to use the built-in ones");
        _analyticsTracker->TrackEvent("Tables - LoadVersion Failed");
    }
    co_return {co_await LoadBuiltIn(), false};
}

std::optional<TableVersions> TablesVersionsLoader::ParseVersionsJson(std::string_view json) {
    const QuorinValue content = ParsePlatformJSON(json);
    // Null content, like a "tables" that is not a list, gives nothing and so ends the attempts. A
    // root that is no object or has no "tables" throws instead, and LoadFromWeb may try again.
    if (content.IsNull()) {
        return std::nullopt;
    }
    const QuorinObject* file = content.As<QuorinObject>();
    if (!file || !file->ContainsKey("tables")) {
        throw std::runtime_error("The versions file lists no tables");
    }
    const QuorinList* tables = file->FindList("tables");
    if (!tables) {
        return std::nullopt;
    }
    // An empty list gives an empty map, which still counts as a successful load.
    TableVersions versions;
    for (const QuorinValue& element : *tables) {
        const QuorinObject* table = element.As<QuorinObject>();
        // An entry that lacks a key is passed over, but one with a value of the wrong kind makes
        // ReadVersion throw, which rejects the whole file.
        if (table && table->ContainsKey("name") && table->ContainsKey("version")) {
            ReadVersion(*table, versions);
        }
    }
    return versions;
}

Engine::Task<std::optional<TableVersions>> TablesVersionsLoader::LoadFromWeb(TableDownloads& downloads) const {
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        if (attempt > 0) {
            co_await Engine::RealDelay(RetryDelay);
        }
        try {
            // This stands inside the try, so that a missing URL is logged and tried again like
            // other failures.
            const std::string url = GetVersionsUrl();
            _logger.Trace("LoadVersion ({}) {}", attempt, url);
            const HttpClientResponse response = co_await downloads.Get(url, Timeout);
            if (response.IsSuccess()) {
                co_return ReadVersionsFile(url, Framework::TextFileLoader::DecodeText(response.Content));
            }
            ReportFailedDownload(url, response.ResponseCode);
            // A 404 ends the loop at once, while another failed status, such as 503, goes round
            // again as long as attempts are left.
            if (response.ResponseCode == NotFound) {
                _logger.Trace("LoadVersion StatusCode = {} - will not rety", NotFound);
                break;
            }
        } catch (const HttpRequestException& error) {
            _logger.Trace("LoadVersion HttpRequestException - network is unreachable - will not rety. {}",
                          error.what());
            break;
        } catch (const Threading::OperationCancelled&) {
            _logger.Trace("LoadVersion - TaskCanceled");
            break;
        } catch (const std::exception& error) {
            _logger.Trace("LoadVersion - Exception: {}", error.what());
        }
    }
    co_return std::nullopt;
}

Engine::Task<TableVersions> TablesVersionsLoader::LoadBuiltIn() const {
    // Waits without a limit. To go on with an empty map instead would leave TablesLoader without a
    // version for any table, and its pass would fail at the first one.
    while (!_builtInTablesListService.Items()) {
        co_await Engine::RealDelay(50ms);
    }
    TableVersions versions;
    for (const auto& [name, version] : *_builtInTablesListService.Items()) {
        versions[name] = version;
    }
    co_return versions;
}

std::optional<TableVersions> TablesVersionsLoader::ReadVersionsFile(const std::string& url,
                                                                    const std::string& json) const {
    auto versions = ParseVersionsJson(json);
    if (versions) {
        _logger.Trace("LoadVersion done - {} items", versions->size());
    } else {
        _logger.Trace("Faield to prase versions json");
        _analyticsTracker->TrackEvent("Tables - LoadVersion Failed to prase versions json",
                                      {{"url", url}, {"json", json}});
    }
    return versions;
}

void TablesVersionsLoader::ReportFailedDownload(const std::string& url, int code) const {
    _analyticsTracker->TrackEvent(
        "Tables - LoadVersion Failed to load url",
        {{"HttpStatus", HttpStatusName(code)}, {"HttpStatusCode", std::int64_t{code}}, {"url", url}});
}

} // namespace Corvane::Quorin
