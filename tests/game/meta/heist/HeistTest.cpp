/*
 * Covers the heist from its countdown text to the prizes behind the three safes. A heist becomes
 * ready once its time is over, the first pick is free, and taking the prize or leaving after the
 * pick ends it and restarts the wait. The prizes depend on saved state and on the items owned, so
 * the tests check both the generated list and what a relaunch finds.
 */
#include "engine/core/Loop.h"
#include "game/core/localization/LocalizationController.h"
#include "game/meta/heist/HeistController.h"
#include "game/meta/heist/HeistTime.h"
#include "game/meta/heist/PrizeBt.h"
#include "tests/game/meta/MetaTest.h"

namespace Tamberlo::Game {

namespace {

using testing::ElementsAre;

struct HeistTest : MetaTest {
    static HeistController& Heist() { return HeistController::Instance(); }
    static HeistPrize Money(int coins) { return {HeistPrizeType::Money, coins}; }
    static HeistPrize Item(int id) { return {HeistPrizeType::Item, id}; }
    static HeistPrize PrizeIn(std::string_view safe) { return Object(safe).Get<PrizeBt>()->Prize(); }

    void OpenReadyHeist() {
        LaunchIntoLobby();
        // The date moves after the launch because the countdown has to be running first. Four
        // hours is its full length, as the popup's timer shows after a take.
        Clock().ShiftDate(4h);
        Tap("Heist");
    }
};

TEST_F(HeistTest, TimeTextRoundsUpAndDeclinesItsUnit) {
    LaunchIntoLobby();
    LocalizationController::SetLanguage("ru");
    // Under an hour the text is minutes and seconds, and a negative span reads as zero. Above that
    // it rounds up to whole hours, then days: 73 hours is just over three days and gives 4. The
    // noun follows the Russian plural rules, so 21 takes the singular and 25 does not.
    const std::pair<Engine::Seconds, std::string_view> cases[] = {
        {-5s, "0:00 "},         {59min + 5s, "59:05 "},   {1h + 30min, "2 часа"}, {4h + 10min, "5 часов"},
        {20h + 1min, "21 час"}, {23h + 30min, "24 часа"}, {73h, "4 дня"},         {24 * 24h + 1h, "25 дней"},
    };
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(HeistTimeText(span), text);
    }
    // The postfixes do not round up: 25 hours is one whole day and one hour over, so both are
    // singular. Zero hours gives an empty text.
    EXPECT_EQ(DaysPostfix(25h), "день");
    EXPECT_EQ(HoursPostfix(25h), "час");
    EXPECT_EQ(HoursPostfix(59min), "");
}

TEST_F(HeistTest, PrizesRepeatUntilTakenAndTurnToCoinsOnceTheItemsAreOwned) {
    PlayerPrefsHelper::SetInt("heistFirstOpen", 1);
    PlayerPrefsHelper::SetInt("heistMoneyId", 25);
    LaunchIntoLobby();
    // Looking at the prizes must not change them, or reopening the popup would reroll the safes.
    for (int look = 0; look < 2; ++look) {
        EXPECT_THAT(Heist().GeneratePrizes(), ElementsAre(Item(17), Money(300), Money(300)));
    }
    Heist().FinishHeist();
    for (const int item : {17, 12, 22, 28, 32, 34}) {
        // The item offered moves on only when it is owned. After the sixth, coins take its place
        // in the first slot.
        EXPECT_EQ(Heist().GeneratePrizes()[0], Item(item));
        Bus().OnItemPurchased.Send(item);
    }
    EXPECT_THAT(Heist().GeneratePrizes(), ElementsAre(Money(500), Money(200), Money(300)));
}

TEST_F(HeistTest, TheFirstPickIsTheItemAndASecondHeistInTheSamePopupWorks) {
    OpenReadyHeist();
    Tap("Safe2");
    EXPECT_TRUE(Wears(17));
    // The first pick wins the item whichever safe is tapped; the coins go to the two others and
    // are shown as missed, so the balance stays at 0.
    EXPECT_EQ(PrizeIn("Safe1"), Money(500));
    EXPECT_EQ(PrizeIn("Safe3"), Money(200));
    EXPECT_FALSE(IsActive("PopupRobbery/Close"));
    Tap("PopupRobbery/Take");
    RunFor(3s);
    EXPECT_EQ(TextOf("PopupRobbery/Timer"), "4 hours");
    EXPECT_EQ(Coins(), 0);

    Clock().ShiftDate(4h);
    RunFor(2s);
    EXPECT_TRUE(IsActive("PopupRobbery/Close"));
    EXPECT_FALSE(IsActive("Safe2/Won") || IsActive("Safe1/Missed"));
    Tap("Safe2");
    // Only the first heist fixes what the pick wins, so here either the next item or some coins
    // will do.
    EXPECT_TRUE(Wears(12) || Coins() > 0);
    Tap("PopupRobbery/Take");
    EXPECT_FALSE(Heist().IsAvailable());
}

TEST_F(HeistTest, LeavingAfterTheFreePickEndsTheHeist) {
    OpenReadyHeist();
    WaitForPopup("PopupRobbery");
    // Losing the focus before a pick costs nothing; after the free pick the same loss ends the
    // heist.
    Engine::Loop::Get().SetFocus(false);
    Engine::Loop::Get().SetFocus(true);
    Tap("Safe1");
    EXPECT_TRUE(Heist().IsAvailable());
    Engine::Loop::Get().SetFocus(false);
    EXPECT_FALSE(Heist().IsAvailable());

    Restart();
    OpenReadyHeist();
    Tap("Safe1");
    Relaunch();
    EXPECT_FALSE(Heist().IsAvailable());
}

TEST_F(HeistTest, AKillAfterTheFreePickOffersNoSecondPick) {
    OpenReadyHeist();
    Tap("Safe2");
    SetDiskFull(true); // Quitting takes the heist; a kill would not.
    Quit();
    // The disk takes writes again only after the quit, so the relaunch sees just what was saved at
    // the moment of the pick.
    SetDiskFull(false);
    Relaunch();
    EXPECT_TRUE(Owns(17));
    EXPECT_FALSE(Heist().IsAvailable());
    EXPECT_FALSE(Heist().HeistFirstOpen());

    // The coins that the other boxes held are not offered again, as after a take.
    EXPECT_THAT(Heist().GeneratePrizes(), ElementsAre(Item(12), Money(300), Money(200)));
}

} // namespace

} // namespace Tamberlo::Game
