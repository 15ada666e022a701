#include "backend/services/managers/calendar/CalendarManager.h"

#include <algorithm>

namespace Corvane::Quorin {
namespace {

namespace chrono = std::chrono;

using Event = QuorinTableCalendarItem;
using Stage = QuorinTableCalendarItemStage;

/// The present moment of an event that has started, in the terms that the rules of its stages use.
class EventTime {
public:
    EventTime(const Event& event, const ServerTimeZone& zone)
        : _start(zone.ToLocal(chrono::sys_seconds(chrono::seconds(event.startDate)))),
          _now(zone.ToLocal(Engine::Time::UtcNow())) {}

    bool IsActive(const Stage& stage) const {
        const auto hour = chrono::floor<chrono::hours>(_now - Today()).count();
        return stage.minHour <= hour && hour < (stage.maxHour > 0 ? stage.maxHour : 24) && IsActiveToday(stage);
    }

    /// Until the end of the last of the listed weekdays that follow on from today.
    Engine::Seconds WeeklyTimeLeft(const Stage& stage) const {
        if (!IsActiveToday(stage)) {
            return 0s;
        }
        int days = 0;
        for (auto day = std::ranges::find(stage.repeatWeekDays, Weekday());
             day != stage.repeatWeekDays.end() && *day == Weekday() + days; ++day) {
            ++days;
        }
        return Today() + chrono::days(days) - _now;
    }

private:
    bool IsActiveToday(const Stage& stage) const {
        const auto isTurn = [&](auto elapsed) { return stage.repeatNumber <= 1 || elapsed % stage.repeatNumber == 0; };
        if (stage.repeatType == "day") {
            return isTurn(chrono::floor<chrono::days>(_now - _start).count());
        }
        if (stage.repeatType == "week") {
            return isTurn(chrono::floor<chrono::weeks>(_now - _start).count()) &&
                   std::ranges::count(stage.repeatWeekDays, Weekday()) > 0;
        }
        if (stage.repeatType == "month") {
            const chrono::year_month_day first(chrono::floor<chrono::days>(_start));
            const chrono::year_month_day today(Today());
            return isTurn((today.year() / today.month() - first.year() / first.month()).count()) &&
                   std::cmp_equal(static_cast<unsigned>(today.day()), stage.repeatMonthDay);
        }
        return true;
    }

    chrono::local_days Today() const { return chrono::floor<chrono::days>(_now); }
    int Weekday() const { return static_cast<int>(chrono::weekday(Today()).iso_encoding()); }

    ServerTimeZone::LocalTime _start;
    ServerTimeZone::LocalTime _now;
};

const Stage* FindStage(const CalendarTable::Row& event, std::string_view stageID) {
    if (!event) {
        return nullptr;
    }
    const auto found = std::ranges::find(event->stages, stageID, &Stage::stringID);
    return found == event->stages.end() ? nullptr : &*found;
}

Engine::Seconds UntilEndDate(const Event& event) {
    return chrono::seconds(event.endDate - Engine::Time::UnixSeconds());
}

} // namespace

bool CalendarManager::IsEventStageActive(std::string_view eventID, std::string_view stageID) const {
    const CalendarTable::Row event = GetActiveItem(eventID);
    const Stage* stage = FindStage(event, stageID);
    return stage && EventTime(*event, ServerTimeZone).IsActive(*stage);
}

std::vector<CalendarTable::Row> CalendarManager::GetActiveEvents() const {
    if (!_calendarTable) {
        return {};
    }
    std::vector<CalendarTable::Row> events = _calendarTable->GetItems().Values();
    std::erase_if(events, [&](const CalendarTable::Row& event) { return !IsEventActive(event->stringID); });
    return events;
}

std::shared_ptr<const Stage> CalendarManager::GetActiveEventStage(std::string_view eventID) const {
    if (const CalendarTable::Row event = GetActiveItem(eventID)) {
        const EventTime time(*event, ServerTimeZone);
        for (const Stage& stage : event->stages) {
            if (time.IsActive(stage)) {
                return {event, &stage};
            }
        }
    }
    return nullptr;
}

Engine::Seconds CalendarManager::GetEvetTimeLeft(std::string_view eventID) const {
    const CalendarTable::Row event = GetItem(eventID);
    if (!event || Engine::Time::UnixSeconds() <= event->startDate) {
        return 0s;
    }
    return event->isInfinite ? Engine::Seconds::max() : UntilEndDate(*event);
}

Engine::Seconds CalendarManager::GetEvetStageTimeLeft(std::string_view eventID, std::string_view stageID) const {
    const CalendarTable::Row event = GetActiveItem(eventID);
    const Stage* stage = FindStage(event, stageID);
    if (!stage) {
        return 0s;
    }
    return stage->repeatType == "week" ? EventTime(*event, ServerTimeZone).WeeklyTimeLeft(*stage)
                                       : UntilEndDate(*event);
}

CalendarTable::Row CalendarManager::GetItem(std::string_view eventID) const {
    const auto isNamed = [&](const CalendarTable::Row& event) { return event->stringID == eventID; };
    return _calendarTable ? _calendarTable->GetItems().FirstOrEmpty(isNamed) : nullptr;
}

CalendarTable::Row CalendarManager::GetActiveItem(std::string_view eventID) const {
    const CalendarTable::Row event = GetItem(eventID);
    const std::int64_t now = Engine::Time::UnixSeconds();
    return event && event->startDate < now && (event->isInfinite || now < event->endDate) ? event : nullptr;
}

} // namespace Corvane::Quorin
