#pragma once

#include "backend/services/tables/TableSources.h"
#include "backend/services/tables/TablesVersionsLoader.h"
#include "engine/core/Future.h"
#include "engine/core/Owner.h"

#include <vector>

namespace Corvane::Quorin {

/// Loads the wanted version of each table, one at a time, from the cache, the package or the tables server, and keeps
/// the cache clean. A run is one task: once stopped it simply ends, and cannot disturb the run that follows it. For the
/// main thread.
class TablesLoader : public Engine::Owner {
public:
    TablesLoader();
    ~TablesLoader() override { _result.Set(false); }

    void Add(TablesLoaderItem item) { _loadingItems.push_back(std::move(item)); }
    const std::vector<TablesLoaderItem>& Items() const { return _loadingItems; }

    /// Starts a run, in place of one that is under way, and tells whether it loaded every table.
    Engine::Future<bool> Load();
    bool IsLoading() const { return _run.IsRunning(); }

    /// Ends the run, whose result is then false.
    void StopLoading();
    /// The same, reported to analytics.
    void Reset();

private:
    Engine::Task<> Perform(Engine::Promise<bool> result);
    Engine::Task<bool> LoadWithFallback();
    Engine::Task<bool> LoadAll(TableDownloads* downloads);
    Engine::Task<bool> LoadTable(TablesLoaderItem item, TableDownloads* downloads);
    Engine::Task<bool> LoadFromSources(TablesLoaderItem item, TableDownloads* downloads, std::int64_t version) const;

    const std::shared_ptr<QuorinAnalyticsTracker> _analyticsTracker = QuorinServices::Analytics().GetTracker(0);
    const Logger _logger = QuorinServices::LogService().GetLogger("TablesLoader");
    BuiltInTablesListService _builtInTablesListService;
    const TablesVersionsLoader _versionsLoader{_builtInTablesListService, _analyticsTracker};

    std::vector<TablesLoaderItem> _loadingItems;
    TableVersions _versions;
    Engine::TaskHandle _run;
    Engine::Promise<bool> _result;
    std::string _cancelTrace; ///< Tells what a stop would interrupt.
};

} // namespace Corvane::Quorin
