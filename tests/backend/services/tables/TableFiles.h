#pragma once

#include "backend/services/tables/QuorinTable.h"

#include <memory>
#include <string_view>

namespace Corvane::Quorin {

/// Fills a table from the text of its file.
inline void Fill(QuorinTable& table, std::string_view json) {
    table.Fill(QuorinObject::FromPlatformJSONString(json), QuorinTable::LoadingLocation::BuiltIn);
}

template <class Table>
std::shared_ptr<Table> TableOf(std::string_view json) {
    auto table = std::make_shared<Table>();
    Fill(*table, json);
    return table;
}

} // namespace Corvane::Quorin
