#pragma once

#include "backend/services/tables/BuiltInTablesListService.h"
#include "backend/services/tables/TableDownloads.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Quorin {

using TableVersions = std::map<std::string, std::int64_t>;

/// Finds out which version of each table is wanted: from the tables server, or else from the packed list.
class TablesVersionsLoader {
public:
    struct LoadResult {
        TableVersions Versions;
        bool LoadedFromWeb = false;
    };

    TablesVersionsLoader(const BuiltInTablesListService& builtInTablesListService,
                         std::shared_ptr<QuorinAnalyticsTracker> analyticsTracker)
        : _builtInTablesListService(builtInTablesListService), _analyticsTracker(std::move(analyticsTracker)) {}

    /// Never fails. Without downloads it gives the packed versions.
    Engine::Task<LoadResult> Load(TableDownloads* downloads) const;

    /// Nothing for a file that a second download would not mend; throws for other bad ones.
    static std::optional<TableVersions> ParseVersionsJson(std::string_view json);

private:
    Engine::Task<std::optional<TableVersions>> LoadFromWeb(TableDownloads& downloads) const;
    Engine::Task<TableVersions> LoadBuiltIn() const;
    std::optional<TableVersions> ReadVersionsFile(const std::string& url, const std::string& json) const;
    void ReportFailedDownload(const std::string& url, int code) const;

    const BuiltInTablesListService& _builtInTablesListService;
    const std::shared_ptr<QuorinAnalyticsTracker> _analyticsTracker;
    const Logger _logger = QuorinServices::LogService().GetLogger("TablesVersionsLoader");
};

} // namespace Corvane::Quorin
