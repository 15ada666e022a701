/*
 * Checks when calendar events and their stages are active, how much time they have left, and how
 * typed values are read from the second calendar. The tables are built from JSON written in the
 * tests. For the questions about time, the fixture first moves the engine's clock, and the
 * calendar then answers from that clock, so the order of the two matters. Dates for repeating
 * stages are given in server time and turned into UTC before the clock is set.
 */
#include "backend/services/managers/calendar/CalendarManager.h"
#include "backend/services/managers/calendar/CalendarV2Manager.h"
#include "tests/backend/services/tables/TableFiles.h"
#include "tests/support/EngineTest.h"

namespace Corvane::Quorin {
namespace {

using namespace std::chrono;

// The offset makes server days differ from UTC days: midnight on 4 March in this zone is still
// 21:00 on 3 March in UTC.
const ServerTimeZone Zone{"server time", 3h};

/// The moment at which the server's clock shows that day and time.
sys_seconds ServerTime(year_month_day date, seconds timeOfDay) {
    // Subtracting the offset gives UTC, so 10:00 on the server becomes 07:00.
    return sys_days(date) + timeOfDay - Zone.BaseUtcOffset;
}

class CalendarTest : public Testing::EngineTest {
protected:
    // ShiftDate takes a distance, so the gap from the engine's present time is passed. Repeated
    // calls therefore do not add up.
    void SetNow(sys_seconds now) { Clock().ShiftDate(now - Engine::Time::UtcNow()); }

    /// An event that begins on Monday, 3 March 2025, at 10:00 server time.
    static CalendarManager WithStage(std::string_view rule) {
        const auto start = ServerTime(2025y / March / 3, 10h).time_since_epoch().count();
        // Doubled braces are literal to fmt. The two single pairs take the start in seconds and
        // the rule, which must be bare JSON members without braces around them.
        return {TableOf<CalendarTable>(fmt::format(R"({{"list": [{{"stringID": "fair", "startDate": {},
                    "isInfinite": true, "stages": [{{"stringID": "stage", {}}}]}}]}})",
                                                   start, rule)),
                Zone};
    }
};

TEST_F(CalendarTest, AnEventIsActiveStrictlyBetweenItsDates) {
    CalendarManager calendar(TableOf<CalendarTable>(R"({"list": [
        {"id": 1, "stringID": "sale", "startDate": 1000, "endDate": 2000, "stages": [{"stringID": "all"}]},
        {"id": 2, "stringID": "forever", "startDate": 1500, "isInfinite": true, "data": {"prize": 5}}]})"),
                             Zone);
    struct Case {
        int now;
        bool active;
        seconds left;
        std::size_t activeEvents;
    };
    // Both dates are excluded, so 1000 and 2000 are inactive. The event's time left goes negative
    // past the end (2000 - 2500 = -500), while an inactive stage reports 0. At 1999 two events
    // count, because "forever" began at 1500.
    const Case cases[] = {{1000, false, 0s, 0},
                          {1001, true, 999s, 1},
                          {1999, true, 1s, 2},
                          {2000, false, 0s, 1},
                          {2500, false, -500s, 1}};
    for (const auto& [now, active, left, activeEvents] : cases) {
        SCOPED_TRACE(now);
        SetNow(sys_seconds(seconds(now)));
        EXPECT_EQ(calendar.IsEventActive("sale"), active);
        EXPECT_EQ(calendar.IsEventStageActive("sale", "all"), active);
        EXPECT_EQ(calendar.GetEvetTimeLeft("sale"), left);
        EXPECT_EQ(calendar.GetEvetStageTimeLeft("sale", "all"), active ? left : 0s);
        EXPECT_EQ(calendar.GetActiveEvents().size(), activeEvents);
    }
    // The clock still stands at 2500 from the last case, so "forever" is the one active event and
    // has index 0.
    EXPECT_EQ(calendar.GetEvetTimeLeft("forever"), Engine::Seconds::max());
    EXPECT_EQ(calendar.GetActiveEvents().at(0)->data.SafeGetValue<int>("prize"), 5);
    calendar.Dispose();
    EXPECT_FALSE(calendar.IsEventActive("forever"));
}

TEST_F(CalendarTest, StagesRepeatByDaysWeeksAndMonthsOfServerTime) {
    const char* everyThirdDay = R"("repeatType": "day", "repeatNumber": 3)";
    const char* everyOtherSunday = R"("repeatType": "week", "repeatNumber": 2, "repeatWeekDays": [7])";
    const char* everyFifthMonth = R"("repeatType": "month", "repeatNumber": 5, "repeatMonthDay": 4)";
    struct Case {
        const char* rule;
        year_month_day date;
        seconds timeOfDay;
        bool active;
    };
    // Days are counted in 24-hour spans from the start: the first runs from 3 March 10:00 to 4
    // March 10:00, the next begins three days later. Weeks and months follow server dates from
    // midnight. Sunday 9 March is in week 0 and 23 March in week 2, but 16 March is in week 1.
    // Months run on across the year's end: June 2026 is 15 months after March 2025, a multiple of
    // 5, while March 2026 is 12 after.
    const Case cases[] = {
        {everyThirdDay, 2025y / March / 4, 9h, true},      {everyThirdDay, 2025y / March / 4, 10h, false},
        {everyThirdDay, 2025y / March / 6, 10h, true},     {everyOtherSunday, 2025y / March / 9, 0h, true},
        {everyOtherSunday, 2025y / March / 10, 0h, false}, {everyOtherSunday, 2025y / March / 16, 12h, false},
        {everyOtherSunday, 2025y / March / 23, 23h, true}, {everyFifthMonth, 2025y / March / 4, 0h, true},
        {everyFifthMonth, 2025y / March / 5, 0h, false},   {everyFifthMonth, 2025y / August / 4, 0h, true},
        {everyFifthMonth, 2026y / March / 4, 0h, false},   {everyFifthMonth, 2026y / June / 4, 0h, true},
        {everyFifthMonth, 2026y / August / 4, 0h, false},
    };
    for (const auto& [rule, date, timeOfDay, active] : cases) {
        SCOPED_TRACE(fmt::format("{} on {}/{}", rule, unsigned{date.day()}, unsigned{date.month()}));
        SetNow(ServerTime(date, timeOfDay));
        EXPECT_EQ(WithStage(rule).IsEventStageActive("fair", "stage"), active);
        EXPECT_EQ(WithStage(rule).GetActiveEventStage("fair") != nullptr, active);
    }
}

TEST_F(CalendarTest, AWeeklyStageLastsToTheEndOfItsRunOfDays) {
    const CalendarManager calendar = WithStage(R"("repeatType": "week", "repeatWeekDays": [1, 2, 3, 5])");
    // The days 1, 2 and 3 join into one run. Monday the 10th at 10:00 has 14 + 24 + 24 = 62 hours
    // until Thursday begins. Thursday is not listed and gives 0, and Friday stands alone with 14.
    for (const auto& [dayOfMarch, left] : {std::pair(10, 62h), {12, 14h}, {13, 0h}, {14, 14h}}) {
        SetNow(ServerTime(2025y / March / dayOfMarch, 10h));
        EXPECT_EQ(calendar.GetEvetStageTimeLeft("fair", "stage"), left) << dayOfMarch;
    }
}

TEST_F(CalendarTest, DevelopmentValuesNeedTheEventsConsent) {
    // The development value is used only if the caller asks for it and the event sets devOverride.
    // "word" has no such value and falls back to the ordinary one. Numbers may be written as JSON
    // strings.
    const CalendarV2Manager calendar(TableOf<CalendarV2Table>(R"({"list": [
        {"id": 1, "devOverride": true, "vars": [{"stringID": "n", "value": 12, "valueDev": "15"},
                                                {"stringID": "word", "value": "hi"}]},
        {"id": 2, "vars": [{"stringID": "n", "value": "12", "valueDev": "15"}]}]})"),
                                     Zone);
    EXPECT_EQ(calendar.GetValueByName<int>(1, "n", true), 15);
    EXPECT_EQ(calendar.GetValueByName<int>(1, "n", false), 12);
    EXPECT_EQ(calendar.GetValueByName<int>(2, "n", true), 12);
    EXPECT_EQ(calendar.GetValueByName<std::string>(1, "word", true), "hi");
    // An absent variable and an absent event both give a default value, whereas text that is no
    // number throws.
    EXPECT_EQ(calendar.GetValueByName<int>(1, "missing") + calendar.GetValueByName<int>(3, "n"), 0);
    EXPECT_THROW(calendar.GetValueByName<int>(1, "word"), ConversionError);
}

} // namespace
} // namespace Corvane::Quorin
