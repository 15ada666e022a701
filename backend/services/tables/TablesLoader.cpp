/*
 * Loads the added tables in one coroutine: Load starts Perform, which awaits LoadWithFallback,
 * which makes one or two passes of LoadAll. A pass first puts the versions into _versions, then
 * loads table after table and ends at the first failure. The first pass may use the web; the
 * second does with the packed versions, the cache and the package. Perform settles the promise
 * behind Load's future, and StopLoading settles it with false when it ends the run early.
 */
#include "backend/services/tables/TablesLoader.h"

#include "backend/client/config/TablesConfig.h"
#include "backend/services/tables/TablesCache.h"
#include "engine/core/Log.h"
#include "framework/services/streaming/StreamingAssetsReader.h"

namespace Corvane::Quorin {
namespace {

constexpr const char* VersionsCancelled = "LoadVersion task canceled";

} // namespace

TablesLoader::TablesLoader() {
    Framework::StreamingAssetsReader::Initialize();
}

Engine::Future<bool> TablesLoader::Load() {
    // The old run is stopped and its promise settled while _result still refers to it; once
    // _result is replaced, StopLoading could no longer reach that promise.
    StopLoading();
    _result = {};
    _run = Run(Perform(_result));
    return _result.GetFuture();
}

void TablesLoader::StopLoading() {
    if (IsLoading()) {
        _logger.Trace("{}", _cancelTrace);
    }
    _run.Stop();
    _result.Set(false);
}

void TablesLoader::Reset() {
    _logger.Trace("Reset");
    _analyticsTracker->TrackEvent("TablesLoader - Reset");
    StopLoading();
    _versions.clear();
}

Engine::Task<> TablesLoader::Perform(Engine::Promise<bool> result) {
    bool loaded = false;
    try {
        loaded = co_await LoadWithFallback();
    } catch (...) {
        Engine::Log::Exception(std::current_exception());
    }
    _analyticsTracker->TrackEvent(loaded ? "TablesLoader - Loaded" : "TablesLoader - Failed");
    result.Set(loaded);
}

Engine::Task<bool> TablesLoader::LoadWithFallback() {
    using enum TablesConfig::VersionsResolution;
    _cancelTrace = VersionsCancelled;
    co_await _builtInTablesListService.InitializeAsync();

    const bool fallbackAllowed = TablesConfig::Versioning() != ForceExternal;
    if (fallbackAllowed) {
        TablesCache::RemoveOutdatedCache(_builtInTablesListService, _logger);
    }
    std::unique_ptr<TableDownloads> downloads;
    // A null downloads keeps all later steps off the web. It also rules out the second pass, which
    // would only repeat the first.
    if (TablesConfig::Versioning() != ForceBuiltIn &&
        QuorinServices::InternetReachabilityProvider().IsInternetAvailable()) {
        downloads = std::make_unique<TableDownloads>(QuorinServices::HttpClientFactory().CreateHttpClient());
    }
    if (co_await LoadAll(downloads.get())) {
        TablesCache::RemoveMisversionedCache(_versions, _logger);
        co_return true;
    }
    if (!downloads || !fallbackAllowed) {
        co_return false;
    }
    // This pass replaces _versions with the packed ones. No cleanup by version follows it, so
    // cached files of other versions stay for a later run.
    co_return co_await LoadAll(nullptr);
}

Engine::Task<bool> TablesLoader::LoadAll(TableDownloads* downloads) {
    if (_loadingItems.empty()) {
        co_return true;
    }
    _cancelTrace = VersionsCancelled;
    TablesVersionsLoader::LoadResult versions = co_await _versionsLoader.Load(downloads);
    _versions = std::move(versions.Versions);
    // A copy, since a table may be added while this one waits.
    for (const TablesLoaderItem& item : std::vector(_loadingItems)) {
        // When the versions are the packed ones, the web is withheld from the tables too, even
        // though a client exists.
        if (!co_await LoadTable(item, versions.LoadedFromWeb ? downloads : nullptr)) {
            co_return false;
        }
    }
    co_return true;
}

Engine::Task<bool> TablesLoader::LoadTable(TablesLoaderItem item, TableDownloads* downloads) {
    _cancelTrace = fmt::format("Failed to load table - {}   (task canceled)", item.Name);
    // Stays null when the version is missing or the sources just answer false, so the tracker gets
    // an exception only if one was thrown.
    std::exception_ptr error;
    try {
        if (!_versions.contains(item.Name)) {
            _logger.Error("Failed to get table version for table '{}'", item.Name);
        } else if (co_await LoadFromSources(item, downloads, _versions.at(item.Name))) {
            co_return true;
        }
    } catch (...) {
        error = std::current_exception();
        _logger.Trace("Load {} - Exception: {}", item.Name, Engine::DescribeException(error));
    }
    item.Table->MarkLoadingFailed();
    _logger.Warning("Loading failed: {}. StopLoading.", item.Name);
    _analyticsTracker->TrackError(fmt::format("Tables - Failed to load table '{}'", item.Name), error);
    co_return false;
}

Engine::Task<bool> TablesLoader::LoadFromSources(TablesLoaderItem item, TableDownloads* downloads,
                                                 std::int64_t version) const {
    _logger.Trace("LoadTask start - {}", item.Name);
    // The order matters: the package is tried only after the cache has failed, and the web only
    // after both.
    if (co_await QuorinTableFileLoader::LoadAsync(item, version) ||
        co_await QuorinTableStreamingAssetsLoader::LoadAsync(_builtInTablesListService, item, version)) {
        co_return true;
    }
    if (!downloads) {
        co_return false;
    }
    co_return co_await QuorinTableWebLoader::LoadAsync(*downloads, item, version);
}

} // namespace Corvane::Quorin
