#pragma once

#include "backend/services/managers/calendar/QuorinTableCalendarV2Item.h"
#include "backend/services/managers/calendar/ServerTimeZone.h"

#include <memory>
#include <string_view>

namespace Corvane::Quorin {

/// Reads the variables of the events in the calendar V2 table.
class CalendarV2Manager {
public:
    CalendarV2Manager(std::shared_ptr<const CalendarV2Table> table, ServerTimeZone serverTimeZone)
        : ServerTimeZone(std::move(serverTimeZone)), _calendarTable(std::move(table)) {}

    const Quorin::ServerTimeZone ServerTimeZone;

    /// T's default when there is no such event or variable. Throws ConversionError when the value is not a T.
    template <class T>
    T GetValueByName(int eventID, std::string_view name, bool dev = false) const {
        const CalendarV2Table::Row event = _calendarTable ? (*_calendarTable)[eventID] : nullptr;
        return event ? event->GetValueByName<T>(name, dev && event->DevOverride) : T{};
    }

    /// From now on there are no events.
    void Dispose() { _calendarTable.reset(); }

private:
    std::shared_ptr<const CalendarV2Table> _calendarTable;
};

} // namespace Corvane::Quorin
