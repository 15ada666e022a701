#pragma once

#include "backend/client/locator/QuorinServices.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Quorin {

struct BuiltInTablesListItem {
    std::string name;
    std::int64_t version = 0;
};

/// Knows which tables are packed with the application, and in which versions.
class BuiltInTablesListService {
public:
    /// Reads the packed list anew. One that is missing or unreadable is logged and counts as empty.
    Engine::Task<> InitializeAsync();

    /// Nothing until the list has been read.
    const std::optional<std::vector<BuiltInTablesListItem>>& Items() const { return _items; }

    /// The version of the first entry of exactly that name.
    std::optional<std::int64_t> TryGetTableVersion(std::string_view name) const;

private:
    Engine::Task<std::vector<BuiltInTablesListItem>> ReadBuiltInTablesVersions() const;

    std::optional<std::vector<BuiltInTablesListItem>> _items;
    const Logger _logger = QuorinServices::LogService().GetLogger("BuiltInTablesListService");
};

} // namespace Corvane::Quorin
