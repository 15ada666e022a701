#pragma once

#include "backend/services/tables/QuorinTable.h"

#include <string>
#include <vector>

namespace Corvane::Quorin {

/// A part of an event that is active on certain hours and days of server time.
struct QuorinTableCalendarItemStage {
    int id = 0;
    std::string name;
    std::string stringID;
    int minHour = 0;                 ///< Table files carry no hours, so their stages last all day.
    int maxHour = 0;                 ///< The first hour that is no longer active; 0 stands for 24.
    std::string repeatType;          ///< "day", "week" or "month"; with any other the stage is active every day.
    int repeatNumber = 0;            ///< Active in the first of every so many days, weeks or months.
    std::vector<int> repeatWeekDays; ///< Monday is 1 and Sunday 7.
    int repeatMonthDay = 0;
    QuorinObject data;

    void Describe(const QuorinTableParser& fields) {
        fields("id", id)("name", name)("stringID", stringID)("repeatType", repeatType)("repeatNumber", repeatNumber);
        fields("repeatWeekDays", repeatWeekDays)("repeatMonthDay", repeatMonthDay)("data", data);
    }
};

/// An event that lasts for a limited time.
struct QuorinTableCalendarItem : QuorinTableItem {
    static constexpr bool Lenient = true;

    std::string name;
    std::string stringID;
    int startDate = 0; ///< In Unix seconds, as is the end.
    int endDate = 0;
    bool isInfinite = false;
    QuorinObject data;
    std::vector<QuorinTableCalendarItemStage> stages;

    void Describe(const QuorinTableParser& fields) {
        fields("id", id)("name", name)("stringID", stringID)("startDate", startDate)("endDate", endDate);
        fields("isInfinite", isInfinite)("data", data)("stages", stages);
    }
};

using CalendarTable = TypedQuorinTable<QuorinTableCalendarItem>;

} // namespace Corvane::Quorin
