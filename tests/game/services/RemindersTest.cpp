/*
 * Checks which local notifications the game schedules when it is paused, and for what local time.
 * Pause() pauses the loop, reads the list from the desktop notification service, turns each entry
 * into a short line such as "02.06 16:00 14", and resumes. Tests set progress and remote config
 * before the launch, then shift the clock between pauses.
 */
#include "engine/core/Loop.h"
#include "game/services/TimeConverter.h"
#include "platform/Sdk.h"
#include "platform/desktop/DesktopNotifications.h"
#include "tests/game/GameTest.h"

#include <fmt/chrono.h>

namespace Tamberlo::Game {
namespace {

using namespace testing;

class RemindersTest : public Testing::GameTest {
protected:
    RemindersTest() {
        Clock().SetLocalOffset(3h); // 15:00 on 2 June.
        SetProgress(3);
    }

    // The cast to a reference throws if another kind of notification service is installed, so a
    // wrong setup fails at once.
    static const std::vector<Platform::LocalNotification>& Scheduled() {
        return dynamic_cast<Platform::DesktopNotifications&>(Platform::Sdk<Platform::ILocalNotificationsSdk>())
            .Scheduled();
    }

    /// Each reminder that a pause schedules, as its local time and the end of its text's key.
    static std::vector<std::string> Pause() {
        Engine::Loop::Get().SetPaused(true);
        std::vector<std::string> reminders;
        for (const Platform::LocalNotification& reminder : Scheduled()) {
            // The time is already local here, so gmtime formats it below without shifting it a
            // second time.
            const auto local = std::chrono::floor<std::chrono::seconds>(TimeConverter::ToLocal(reminder.deliveryTime));
            reminders.push_back(fmt::format("{:%d.%m %H:%M} {}", fmt::gmtime(local.time_since_epoch().count()),
                                            reminder.data.substr(reminder.data.rfind('_') + 1)));
            EXPECT_THAT(reminder.body, Not(AnyOf("null", HasSubstr("XXX")))) << reminder.data;
        }
        Engine::Loop::Get().SetPaused(false);
        return reminders;
    }
};

TEST_F(RemindersTest, ByDefaultThreeComeTomorrowAndTheFirstRunAddsTwoToday) {
    LaunchIntoLobby();
    const auto first = Pause();
    // Stops the test before the first five entries are copied from a list that may be shorter.
    ASSERT_GE(first.size(), 13);
    EXPECT_THAT(std::vector(first.begin(), first.begin() + 5),
                ElementsAre("02.06 16:00 14", "02.06 17:00 23", StartsWith("03.06 11:00"), StartsWith("03.06 15:00"),
                            StartsWith("03.06 19:00")));
    EXPECT_THAT(first, IsSupersetOf({"06.06 15:00 2", "16.06 15:00 10", "20.06 15:00 18", "12.07 15:00 40"}));
    // A second pause picks another text for the same moment: key 2 has become 1.
    EXPECT_THAT(Pause(), Contains("06.06 15:00 1")) << "the texts take turns";

    Restart();
    LaunchIntoLobby();
    EXPECT_THAT(Pause(), Not(Contains(StartsWith("02.06"))));
}

TEST_F(RemindersTest, TheFirstOfTheDayListAvoidsTheNight) {
    SetRemoteConfig({{"abNewPush3D1", false}, {"d0_notifications", "off"}});
    LaunchIntoLobby();
    // The shifts add up from 15:00. The first reminder comes 20 hours after 14:20, but 15 hours
    // after 19:05, where 20 would still be daytime, and 8 hours after 09:15.
    const std::pair<std::chrono::minutes, const char*> cases[] = {
        {-40min, "03.06 10:20"}, // At 14:20.
        {285min, "03.06 10:05"}, // At 19:05.
        {850min, "03.06 17:15"}, // At 09:15 the next day.
    };
    for (const auto& [shift, time] : cases) {
        Clock().ShiftDate(shift);
        EXPECT_THAT(Pause().front(), StartsWith(time));
    }
}

TEST_F(RemindersTest, APlayerWhoHasOpenedEveryLevelIsPromisedNoNewOne) {
    SetRemoteConfig({{"abNewPush3D1", false}, {"abNewPush", 1}, {"d0_notifications", "off"}});
    // The player is at level 3, so no further level exists to be promised.
    SetLevelCount(3);
    LaunchIntoLobby();
    EXPECT_THAT(Pause(), AllOf(SizeIs(Gt(20)), Each(ContainsRegex(" (7|10|14|23|40)$"))));
    // Finds no two neighbours with the same key, so no text comes twice in a row.
    EXPECT_EQ(std::ranges::adjacent_find(Scheduled(), {}, &Platform::LocalNotification::data), Scheduled().end());
}

TEST_F(RemindersTest, TheHeistIsAnnouncedOnlyWhileItsCountdownRuns) {
    SetProgress(20);
    LaunchIntoLobby();
    EXPECT_THAT(Pause(), Contains("02.06 19:00 HEIST"));
    // Moves the clock to 20:00, past the announced 19:00.
    Clock().ShiftDate(5h);
    EXPECT_THAT(Pause(), Not(Contains(EndsWith("HEIST"))));
}

TEST_F(RemindersTest, ASystemThatAsksForPermissionIsLeftAloneBeforeLevelThree) {
    SetProgress(2);
    LaunchIntoLobby();
    EXPECT_THAT(Pause(), IsEmpty());
}

} // namespace
} // namespace Tamberlo::Game
