/*
 * These tests start the game into the lobby from stored preferences and then question the prize
 * controller about its streak and about the item it offers next. The streak is changed through the
 * controller or a received profile. Closing or skipping an offer moves the controller on, and the
 * popup's message is checked in two languages.
 */
#include "engine/core/Settings.h"
#include "engine/ui/Popup.h"
#include "game/meta/prize/PrizeController.h"
#include "tests/game/meta/MetaTest.h"

namespace Tamberlo::Game {

namespace {

struct PrizeTest : MetaTest {
    static PrizeController& Prize() { return PrizeController::Instance(); }
};

TEST_F(PrizeTest, TheStreakWaitsAtThreeUntilThePrizeIsOffered) {
    PlayerPrefsHelper::SetInt("completedLevelsForPrize", 7);
    LaunchIntoLobby();
    EXPECT_TRUE(Prize().PrizeIsReady());
    Prize().AddLevelToComplete();
    EXPECT_TRUE(Prize().PrizeIsReady());
    UserData profile = Profile();
    profile.completedLevelsForPrize = 4;
    Receive(profile);
    // The profile's count of 4 reads as a progress of 1, one level past the three that fill the
    // bar.
    EXPECT_EQ(Prize().GetPrizeProgress(), 1);

    int closed = 0;
    Engine::Owner listener;
    // The handler holds closed by reference, so the counter is declared before the listener and
    // outlives it.
    Bus().OnPrizePopupClosed.Receive.Add(&listener, [&] { ++closed; });
    Engine::Popup::Show("PopupReceivePrize");
    Tap("PopupReceivePrize/Skip");
    RunFor(1s);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Prize().PrizeIsReady());
    EXPECT_EQ(Prize().GetPrizeInd(), 18);
}

// The first prize follows no other, and one that waited at a full bar follows more than three levels.
TEST_F(PrizeTest, ThePopupSpeaksOfTheFullBarAndOfNoCountOfLevels) {
    for (const auto& [language, message] : {std::pair{"en", "The prize bar is full.\nThis one is for you!"},
                                            {"ru", "Шкала приза заполнена.\nЭтот приз — тебе!"}}) {
        Restart();
        Engine::Settings::Set("device.language", language);
        LaunchIntoLobby();
        Engine::Popup::Show("PopupReceivePrize");
        EXPECT_EQ(TextOf("PopupReceivePrize/Message"), message) << language;
    }
}

TEST_F(PrizeTest, OwnedPrizesArePassedOverAndSkippedOnesComeBackAfterTheLast) {
    PlayerPrefsHelper::SetString("boughtItems", "[1,2,3,4,5,6,7,8,9,13,30]");
    LaunchIntoLobby();
    std::vector<int> offered;
    // Each result is kept in a variable because reading is not neutral at the end: after the call
    // that gives 0, the next call starts the round again at 18.
    for (int prize = Prize().GetPrizeInd(); prize != 0; prize = Prize().GetPrizeInd()) {
        offered.push_back(prize);
        PrizeController::SkipPrize();
    }
    EXPECT_THAT(offered, testing::ElementsAre(18, 26, 14, 21, 24, 16, 20));
    EXPECT_EQ(Prize().GetPrizeInd(), 18);
}

} // namespace

} // namespace Tamberlo::Game
