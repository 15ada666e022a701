/*
 * Fills the schedule of local reminders. CreateNotifications picks one of three schedules by the
 * remote flags, then adds a heist reminder and, in a first session, two early ones. Times are
 * worked out in local time and turned into UTC when they are added. Most additions pass through a
 * check against _lastNotificationBody, so the order in which the schedules run decides which texts
 * count as repeats.
 */
#include "game/services/notifications/NotificationsService.h"

#include "engine/core/Random.h"
#include "game/core/DebugLog.h"
#include "game/core/GameState.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/localization/LocalizationController.h"
#include "game/level/content/BundleHolder.h"
#include "game/meta/heist/HeistController.h"
#include "game/services/analytics/AnalyticCore.h"
#include "game/services/notifications/NotificationsAnalyticsTracker.h"

#include <fmt/chrono.h>

#include <array>
#include <span>
#include <vector>

namespace Tamberlo::Game {

using namespace std::chrono;
using TimeConverter::ToUtc;

namespace {

constexpr char Title[] = "NOTIFICATION_TITLE";
constexpr char HeistBody[] = "NOTIFICATION_HEIST";
constexpr char RotationKey[] = "Notif";

/// When the reminders come. Each number also names a text.
constexpr std::array Days = {1, 2, 4, 7, 10, 14, 18, 23, 30, 40};
/// The texts of the first so many days take turns.
constexpr int RotatingTextCount = 6;
/// The texts that promise no new level.
constexpr std::array AllLevelOpenedDays = {7, 10, 14, 23, 40};
constexpr std::array NextDayTexts = {1, 2, 4, 7, 10, 14, 18, 40};

// Twelve fixed offsets within the first week, then one a day from 168h to 696h, both included: 12
// + 23 = 35 reminders at most.
std::vector<hours> HourOffsets() {
    std::vector<hours> offsets = {2h, 29h, 45h, 53h, 73h, 77h, 97h, 101h, 121h, 125h, 145h, 149h};
    for (hours offset = 168h; offset <= 696h; offset += 24h) {
        offsets.push_back(offset);
    }
    return offsets;
}

std::string DayText(int day) {
    return fmt::format("NOTIFICATION_DAY_{}", day);
}

std::string RandomText(std::span<const int> candidates) {
    return DayText(candidates[Engine::Random::Range(0, static_cast<int>(candidates.size()))]);
}

// The prefs hold the index of the next text, so the turn goes on across runs. A stored 5 gives
// Days[5], the text of day 14, and stores 6; the next call finds 6 out of range and starts again
// at 0, the text of day 1.
std::string NextRotatingText() {
    const int stored = PlayerPrefsHelper::GetInt(RotationKey);
    const int index = stored >= 0 && stored < RotatingTextCount ? stored : 0;
    PlayerPrefsHelper::SetInt(RotationKey, index + 1);
    return DayText(Days[index]);
}

int LastOpenedLevel() {
    return GameState::Instance().LastOpenedLevel();
}

bool AreAllLevelsOpened() {
    return LastOpenedLevel() >= BundleHolder::LevelCount();
}

std::string GetAllLevelOpenedNotif() {
    DebugLog("[SetNotifs] All levels opened");
    return RandomText(AllLevelOpenedDays);
}

} // namespace

// The session start is already set when the body runs, as members are initialized first. The class
// is final, so virtual calls made from here reach the overrides below.
NotificationsService::NotificationsService() : Notifications(&NotificationsAnalyticsTracker::Instance()) {
    Initialize();
}

bool NotificationsService::CheckNotificationsEnabled() {
    // The system's question is put off until the player knows the game.
    return !CheckSystemAsksPermissions() || LastOpenedLevel() > 2;
}

std::string NotificationsService::PrepareText(const std::string& textId) {
    return LocalizationController::GetString(textId, fmt::to_string(LastOpenedLevel()));
}

void NotificationsService::CreateNotifications() {
    // Must come before the schedules, because DayTime reads DevMode.
    DevMode = Flags().InTestMode;
    const LocalTime now = TimeConverter::Now();
    if (Flags().AbNewPush3D1) {
        SetD1Notifs(now);
        DebugLog("Ab push = 2");
        // The first day is left out here, since SetD1Notifs has just covered it.
        SetDayNotifs(now, 2, false);
    } else if (Flags().NewPushSystem) {
        SetHourNotifs(now);
    } else {
        SetDayNotifs(now, 1, true);
    }
    if (HeistController::IsUnlocked()) {
        SetHeistNotif();
    }
    SetFirstHoursNotifs();
}

// Aims at tomorrow 11:00, tomorrow 19:00, and the minute at which the session began, a day later.
// The texts are shuffled once and taken in order, so the three differ from one another. The last
// time is skipped once the session is a day old.
void NotificationsService::SetD1Notifs(LocalTime now) {
    DebugLog("StartDateTime = {:%d/%m/%Y %H:%M}",
             fmt::gmtime(floor<seconds>(_sessionStartTime).time_since_epoch().count()));
    auto texts = NextDayTexts;
    Engine::Random::Shuffle(texts);
    const LocalTime today = floor<days>(now);
    const std::array<LocalTime, 3> times = {today + 11h, today + 19h, floor<minutes>(_sessionStartTime)};
    for (std::size_t i = 0; i < times.size(); ++i) {
        if (const LocalTime time = times[i] + days(1); time > now) {
            AddUnlessRepeated(ToUtc(time), DayText(texts[i]));
        }
    }
}

void NotificationsService::SetDayNotifs(LocalTime now, int firstDay, bool heedAllLevelsOpened) {
    for (const int day : Days) {
        // Skipping comes before a text is drawn, so a day that is left out uses up no turn of the
        // rotation.
        if (day < firstDay) {
            continue;
        }
        // Days[6] is 18, so days 1 to 14 take the next text in turn, while 18, 23, 30 and 40 use
        // the text of their own number.
        const std::string body = day < Days[RotatingTextCount] ? NextRotatingText() : DayText(day);
        if (body != _lastNotificationBody) {
            Add(ToUtc(DayTime(now, day)),
                heedAllLevelsOpened && AreAllLevelsOpened() ? GetAllLevelOpenedNotif() : body);
        }
    }
    DebugLog("Notifications created");
}

void NotificationsService::SetHourNotifs(LocalTime now) {
    for (const hours offset : HourOffsets()) {
        AddUnlessRepeated(ToUtc(now + offset), AreAllLevelsOpened() ? GetAllLevelOpenedNotif() : RandomText(Days));
    }
}

void NotificationsService::SetHeistNotif() {
    const Engine::UtcTime opens(seconds(HeistController::Instance().HeistPreviousTS()));
    // An opening that has already passed gets no reminder.
    if (opens > Engine::Time::UtcNow()) {
        AddUnlessRepeated(opens, HeistBody);
    }
}

void NotificationsService::SetFirstHoursNotifs() {
    if (Flags().D0Notifications != "v1") {
        DebugLog("D0 notifications - disabled(OFF)");
    } else if (AnalyticCore::Instance().StartsCount() != 0) {
        DebugLog("D0 notifications - disabled (not first session)");
    } else {
        DebugLog("D0 notifications - enabled");
        // These bypass Add, so they are neither compared with the last text nor remembered as it.
        AddNotification(1, Title, "NOTIFICATION_DAY_14");
        AddNotification(2, Title, "NOTIFICATION_DAY_23");
    }
}

// Days other than the first keep the present time of day: day 4 is 4 days from now, or 4 minutes
// in test mode. The first day is 8 hours from now in either mode, moved out of the night if need
// be.
LocalTime NotificationsService::DayTime(LocalTime now, int day) const {
    if (day != 1) {
        return now + day * (DevMode ? 1min : minutes(days(1)));
    }
    // What would come at night waits for the hour after ten in the morning.
    const LocalTime time = now + 8h;
    const hours hour = floor<hours>(time - floor<days>(time));
    // The minutes are kept. At 18:30 the sum is 02:30, and 10 - 2 = 8 hours more make it 10:30.
    if (hour <= 9h) {
        return time + (10h - hour);
    }
    // 34 is ten o'clock on the following day. At 14:15 the sum is 22:15, and 34 - 22 = 12 hours
    // more make it 10:15.
    return hour >= 21h ? time + (34h - hour) : time;
}

void NotificationsService::Add(Engine::UtcTime time, const std::string& body) {
    AddNotification(time, Title, body);
    _lastNotificationBody = body;
}

// A repeated text is dropped together with its time; no other wording is sought for that slot.
void NotificationsService::AddUnlessRepeated(Engine::UtcTime time, const std::string& body) {
    if (body != _lastNotificationBody) {
        Add(time, body);
    }
}

} // namespace Tamberlo::Game
