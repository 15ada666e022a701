#include "backend/services/tables/BuiltInTablesListService.h"

#include "backend/client/json/JSONParseError.h"
#include "backend/client/message/QuorinObject.h"
#include "framework/services/streaming/StreamingAssetsReader.h"

#include <algorithm>

namespace Corvane::Quorin {
namespace {

std::vector<BuiltInTablesListItem> ParseList(const QuorinObject& file) {
    std::vector<BuiltInTablesListItem> items;
    for (const QuorinValue& element : file.SafeGetValue<QuorinList>("tables")) {
        if (const QuorinObject* table = element.As<QuorinObject>()) {
            BuiltInTablesListItem item{table->SafeGetString("name"), table->SafeGetValue<std::int64_t>("version")};
            if (!item.name.empty() && item.version != 0) {
                items.push_back(std::move(item));
            }
        }
    }
    return items;
}

} // namespace

Engine::Task<> BuiltInTablesListService::InitializeAsync() {
    _items = co_await ReadBuiltInTablesVersions();
}

std::optional<std::int64_t> BuiltInTablesListService::TryGetTableVersion(std::string_view name) const {
    if (!_items) {
        _logger.Error("Not initialized. Call InitializeAsync first");
        return std::nullopt;
    }
    const auto found = std::ranges::find(*_items, name, &BuiltInTablesListItem::name);
    return found == _items->end() ? std::nullopt : std::optional(found->version);
}

Engine::Task<std::vector<BuiltInTablesListItem>> BuiltInTablesListService::ReadBuiltInTablesVersions() const {
    const auto text = co_await Framework::StreamingAssetsReader::ReadTextAsync("quorin_tables.json");
    try {
        co_return ParseList(QuorinObject::FromPlatformJSONString(text.value_or("")));
    } catch (const JSONParseError&) {
        _logger.Error("ReadBuiltInTablesVersions failed to read quorin_tables.json");
        co_return {};
    }
}

} // namespace Corvane::Quorin
