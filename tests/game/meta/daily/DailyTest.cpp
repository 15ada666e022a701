/*
 * Drives the daily bonus by moving the date and sending the take signal or tapping the popup. The
 * reward list comes from the remote configuration, which must be set before the launch. The day
 * reached is saved, so it carries over a relaunch and from one week of boxes into the next.
 */
#include "game/meta/daily/DailyController.h"
#include "tests/game/meta/MetaTest.h"

namespace Tamberlo::Game {

namespace {

struct DailyTest : MetaTest {
    static DailyController& Daily() { return DailyController::Instance(); }
    static void Take() { Bus().OnTakeDailyPressed.Send(); }
};

TEST_F(DailyTest, GivesOneEntryADayUntilTheListEnds) {
    // A negative entry is an amount of coins and a positive one an item id: this list gives 100
    // coins, then item 40.
    SetRemoteConfig({{"dailyBonusRewards", "[-100,40]"}});
    LaunchIntoLobby();
    Take();
    // A second take on the same day must add nothing.
    Take();
    EXPECT_EQ(Coins(), 100);
    Clock().ShiftDate(24h);
    EXPECT_FALSE(Daily().IsDailyReady());
    // Taking the hour back puts the relaunch 23 hours after the take. The next shift makes it 24
    // hours and one second, and the steps let the lobby notice.
    Clock().ShiftDate(-1h);

    Relaunch();
    EXPECT_FALSE(IsActive("Daily/Ready"));
    Clock().ShiftDate(1h + 1s);
    Step(2);
    EXPECT_TRUE(IsActive("Daily/Ready"));
    Take();
    EXPECT_TRUE(Owns(40) && IsActive("Furniture/Mark"));
    EXPECT_FALSE(Daily().IsDailyAllowed());

    // The list has two entries, so a later take must leave the day at 2.
    Clock().ShiftDate(48h);
    Take();
    EXPECT_EQ(Daily().DailyDay(), 2);
}

TEST_F(DailyTest, AMalformedListMeansNoBonus) {
    // One bad entry voids the whole list: even the valid 100 coins are not given.
    SetRemoteConfig({{"dailyBonusRewards", "[-100, gold]"}});
    LaunchIntoLobby();
    Take();
    EXPECT_TRUE(Daily().IsInitialized());
    EXPECT_FALSE(Daily().IsDailyAllowed());
    EXPECT_EQ(Coins(), 0);
}

TEST_F(DailyTest, APopupLeftOpenRunsIntoTheNextWeek) {
    // Six days are behind the player, so the first take here is the seventh and fills the week.
    PlayerPrefsHelper::SetInt("dailyBonusDay", 6);
    LaunchIntoLobby();
    Tap("Daily");
    Tap("PopupDailyReward/Take");
    Tap("PopupReceiveDailyReward/Ok");
    RunFor(2s);
    EXPECT_FALSE(IsActive("PopupDailyReward/Timer"));

    Clock().ShiftDate(25h);
    // Whichever box is tapped, the next in order opens. Day 8 is box 1 of the second week, and the
    // other boxes go back to waiting.
    Tap("PopupDailyReward/Box3");
    RunFor(4s);
    EXPECT_EQ(TextOf("PopupDailyReward/Box1/Day"), "Day 8");
    EXPECT_TRUE(IsActive("Box1/Opened") && IsActive("Box2/Waiting") && IsActive("Box7/Waiting"));
    EXPECT_EQ(TextOf("PopupDailyReward/Balance"), "200");
    // The last digit is left open, as a few seconds have run since the take.
    EXPECT_THAT(TextOf("PopupDailyReward/Timer"), testing::StartsWith("Next gift in 23:59:5"));
}

} // namespace

} // namespace Tamberlo::Game
