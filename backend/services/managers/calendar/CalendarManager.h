#pragma once

#include "backend/services/managers/calendar/QuorinTableCalendarItem.h"
#include "backend/services/managers/calendar/ServerTimeZone.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Corvane::Quorin {

/// Tells which events of the calendar table, and which of their stages, are active now and for how long. Both are named
/// by their stringID; an unknown one is inactive and has no time left.
class CalendarManager {
public:
    CalendarManager(std::shared_ptr<const CalendarTable> table, ServerTimeZone serverTimeZone)
        : ServerTimeZone(std::move(serverTimeZone)), _calendarTable(std::move(table)) {}

    const Quorin::ServerTimeZone ServerTimeZone;

    /// An event is active between its start and its end, but not in those two seconds.
    bool IsEventActive(std::string_view eventID) const { return GetActiveItem(eventID) != nullptr; }
    bool IsEventStageActive(std::string_view eventID, std::string_view stageID) const;
    std::vector<CalendarTable::Row> GetActiveEvents() const;
    /// The first active stage, or null.
    std::shared_ptr<const QuorinTableCalendarItemStage> GetActiveEventStage(std::string_view eventID) const;

    /// Zero before the start, negative after the end, and the largest span for an endless event.
    Engine::Seconds GetEvetTimeLeft(std::string_view eventID) const;
    /// For a weekly stage, until its current run of days ends; for any other, until the event's end date.
    Engine::Seconds GetEvetStageTimeLeft(std::string_view eventID, std::string_view stageID) const;

    /// From now on there are no events.
    void Dispose() { _calendarTable.reset(); }

private:
    CalendarTable::Row GetItem(std::string_view eventID) const;
    CalendarTable::Row GetActiveItem(std::string_view eventID) const;

    std::shared_ptr<const CalendarTable> _calendarTable;
};

} // namespace Corvane::Quorin
