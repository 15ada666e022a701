/*
 * Follows reminders from their creation through a pause, a restart and the moment they fall due.
 * The Reminders type supplies the notifications and is the tracker for opened ones, and it gets
 * pauses from the engine's loop. Schedule reads what the desktop SDK holds and turns delivery
 * times into minutes from now. Tests move the clock and then tap a row of the notification sheet
 * to open what has fallen due.
 */
#include "framework/services/notifications/Notifications.h"

#include "engine/core/Loop.h"
#include "platform/desktop/DesktopNotifications.h"
#include "tests/framework/services/ServicesTest.h"

namespace Corvane::Framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Reminders : Notifications, INotificationsAnalyticsTracker {
    Reminders() : Notifications(this) { Engine::Loop::Get().PauseChanged.Add(this, &Reminders::OnApplicationPause); }

    void CreateNotifications() override {
        ++refreshes;
        // The delays are in hours, or in minutes when DevMode is set. They are added out of order
        // on purpose: the schedule lists the soonest first.
        AddNotification(24, "title", "late");
        AddNotification(10, "title", "soon");
        AddNotification(30, "title", "untranslated");
    }
    // The empty text for "untranslated" keeps that notification out of the schedule, which is why
    // the tests find two entries and not three.
    std::string PrepareText(const std::string& id) override { return id == "untranslated" ? "" : "<" + id + ">"; }
    void SetPushToken(const std::string&) override {}
    void TrackNotificationReceived(const NotificationReceivedAnalyticsProperties& properties) override {
        opened.push_back(properties.NotificationType + " " + properties.Payload);
    }

    int refreshes = 0;
    std::vector<std::string> opened;
};

class NotificationsTest : public Testing::ServicesTest {
protected:
    NotificationsTest() { Launch(); }

    void Launch() {
        reminders.emplace();
        reminders->Initialize();
        reminders->RefreshNotifications();
        RunFor(1s);
    }

    static std::vector<std::string> Schedule() {
        std::vector<std::string> lines;
        for (const auto& entry :
             Installed<Platform::DesktopNotifications, Platform::ILocalNotificationsSdk>().Scheduled()) {
            // Rounding to the nearest minute hides the seconds that pass between scheduling and
            // reading.
            const auto minutes = round<std::chrono::minutes>(entry.deliveryTime - Engine::Time::UtcNow());
            lines.push_back(fmt::format("{} in {}", entry.body, minutes.count()));
        }
        return lines;
    }

    std::optional<Reminders> reminders;
};

TEST_F(NotificationsTest, APauseSchedulesAllAndWhatFellDueCanBeOpenedOnceOnReturn) {
    EXPECT_THAT(Schedule(), IsEmpty());
    // The launch has left the schedule empty; the pause fills it. Ten hours are 600 minutes and 24
    // hours are 1440.
    Engine::Loop::Get().SetPaused(true);
    EXPECT_THAT(Schedule(), ElementsAre("<soon> in 600", "<late> in 1440"));

    // After 11 hours the reminder of 10 hours is due and the one of 24 is not. The return clears
    // the schedule, so the sheet has a first row but no second.
    Clock().Advance(11h);
    Engine::Loop::Get().SetPaused(false);
    EXPECT_THAT(Schedule(), IsEmpty());
    RunFor(1s);
    EXPECT_FALSE(IsOnScreen("SheetNotifications/Row2"));
    Tap("SheetNotifications/Row1");
    EXPECT_THAT(reminders->opened, ElementsAre("local soon"));
}

TEST_F(NotificationsTest, TheScheduleOutlivesTheRun) {
    reminders->RefreshNotifications();
    // The reminders are connected to the loop of this run, so they end before the engine quits.
    // The clock then moves while nothing is running.
    reminders.reset();
    Quit();
    Clock().Advance(25h);
    Restart();
    Launch();
    Tap("SheetNotifications/Row1");
    // After 25 hours both reminders are due, and the first row is the later one, of 24 hours.
    EXPECT_THAT(reminders->opened, ElementsAre("local late"));
}

TEST_F(NotificationsTest, MovesTheScheduleOnAMinuteBeforeTheEarliestIsDue) {
    reminders->DevMode = true;
    reminders->RefreshNotifications();
    // In DevMode the earliest reminder is due after 10 minutes, so the schedule moves on at 9. At
    // 8.5 minutes the count is still 1, and the next 31 seconds must bring the second refresh.
    RunFor(8.5min);
    EXPECT_EQ(reminders->refreshes, 1);
    ASSERT_TRUE(RunUntil([&] { return reminders->refreshes == 2; }, 31s));
    // The delays count from the new refresh, so neither reminder came up while the game was
    // running.
    EXPECT_THAT(Schedule(), ElementsAre("<soon> in 10", "<late> in 24"));
}

} // namespace
} // namespace Corvane::Framework
