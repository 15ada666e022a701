// Any input, as a table file, its text or a versions file, is either read or refused, and a refused one leaves the
// table untouched.

#include "backend/services/managers/badges/QuorinTableBadgesItem.h"
#include "backend/services/managers/calendar/QuorinTableCalendarItem.h"
#include "backend/services/managers/calendar/QuorinTableCalendarV2Item.h"
#include "backend/services/managers/graph/QuorinTableGraphsItem.h"
#include "backend/services/managers/logic/QuorinTableLogicItem.h"
#include "backend/services/tables/QuorinTableGZipReader.h"
#include "backend/services/tables/TablesVersionsLoader.h"

#include <cstdlib>

using namespace Corvane::Quorin;

namespace {

template <class Table>
void Read(const QuorinObject& tableData) {
    Table table;
    try {
        table.Fill(tableData, QuorinTable::LoadingLocation::Network);
    } catch (const ConversionError&) {
        if (table.Loaded() || table.GetItems().Count() > 0) {
            std::abort();
        }
    }
    for (const auto& [id, row] : table.GetItems()) {
        if (row->id != id || table[id] != row) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        // Few mutations get past the checksum of a gzip file, so plain text stands for what one holds.
        const QuorinObject tableData =
            bytes.starts_with('{') ? QuorinObject::FromPlatformJSONString(bytes) : QuorinTableGZipReader::Decode(bytes);
        Read<LogicTable>(tableData);
        Read<GraphsTable>(tableData);
        Read<BadgesTable>(tableData);
        Read<CalendarTable>(tableData);
        Read<CalendarV2Table>(tableData);
        TablesVersionsLoader::ParseVersionsJson(bytes);
    } catch (const std::runtime_error&) {
        return 0;
    }
    return 0;
}
