#pragma once

#include "backend/services/tables/BuiltInTablesListService.h"
#include "backend/services/tables/QuorinTable.h"
#include "backend/services/tables/TableDownloads.h"

#include <cstdint>
#include <memory>
#include <string>

// The three places that a table can come from. Each gives true when it has filled the table.

namespace Corvane::Quorin {

/// A table with the name that it has in the versions file and in the names of its files.
struct TablesLoaderItem {
    std::shared_ptr<QuorinTable> Table;
    std::string Name;
};

namespace QuorinTableFileLoader {
/// From the cache.
Engine::Task<bool> LoadAsync(TablesLoaderItem item, std::int64_t version);
} // namespace QuorinTableFileLoader

namespace QuorinTableStreamingAssetsLoader {
/// From the application's package. A version below 1 stands for the one that is packed.
Engine::Task<bool> LoadAsync(const BuiltInTablesListService& builtIn, TablesLoaderItem item, std::int64_t version);
} // namespace QuorinTableStreamingAssetsLoader

namespace QuorinTableWebLoader {
/// From the tables server, in up to three attempts. What it gets goes into the cache.
Engine::Task<bool> LoadAsync(TableDownloads& downloads, TablesLoaderItem item, std::int64_t version);
} // namespace QuorinTableWebLoader

} // namespace Corvane::Quorin
