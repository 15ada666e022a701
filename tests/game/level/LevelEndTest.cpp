/*
 * Wins levels in a running game and checks where each way out of the win popup leads: on, back to
 * the same level, to the lobby, or through another popup first. Two tests at the top need no game
 * and pin down when an offer is due and what the gauge pays. In the others, remote settings, saved
 * tables and refused levels are put in place before WinAt launches the game. Helpers wait for
 * scenes and popups to change instead of sleeping.
 */
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"
#include "game/core/Currency.h"
#include "game/core/GameState.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/PrefsKeys.h"
#include "game/level/content/BundleHolder.h"
#include "game/level/flow/LevelEnder.h"
#include "game/level/flow/LevelScene.h"
#include "game/level/popups/MultiplierGauge.h"
#include "tests/game/level/LevelTest.h"
#include "tests/support/TrackerRecords.h"

namespace Tamberlo::Game {
namespace {

TEST(LevelEnder, OffersComeBackByTheirRepeat) {
    // The size of the repeat is the step from the first offer at 6, whatever its sign: 5 gives 6
    // and 11, -3 gives 6, 9 and 12. Zero means once, so 12 is not due.
    const std::pair<int, std::vector<int>> cases[] = {
        {5, {6, 11}}, {0, {6}}, {-1, {6, 7, 8, 9, 10, 11, 12}}, {-3, {6, 9, 12}}};
    for (const auto& [repeat, expected] : cases) {
        std::vector<int> due;
        for (int level = 1; level <= 12; ++level) {
            if (LevelEnder::IsOfferDue(level, 6, repeat)) {
                due.push_back(level);
            }
        }
        EXPECT_EQ(due, expected) << repeat;
    }
}

TEST(MultiplierGauge, AnEdgeBelongsToTheOuterZone) {
    // 55 lies on an edge and takes the 4 of the zone farther from the centre, while 54.9 still has
    // 5. The flag doubles the result, so 55 then gives 8.
    const std::pair<float, int> cases[] = {{0, 5}, {54.9f, 5}, {55, 4}, {-119, 3}, {188.9f, 3}, {189, 2}, {-240, 2}};
    for (const auto& [x, multiplier] : cases) {
        EXPECT_EQ(MultiplierGauge::MultiplierAt(x, false), multiplier) << x;
        EXPECT_EQ(MultiplierGauge::MultiplierAt(x, true), 2 * multiplier) << x;
    }
}

class LevelEndTest : public LevelTest {
protected:
    void WinAt(int level) {
        Play(level);
        Win();
    }

    /// Past any hit-testing, as a second finger or a stray event would.
    static void Press(std::string_view path) { Object(path).Get<Engine::Button>()->Press(); }

    void ExpectAReplayOf(int level) {
        // Turns false once the old scene is destroyed. The replay has the same scene name, so
        // without that wait WaitForLevel could be satisfied by the level just won.
        const Engine::Ref<Engine::Scene> before = FindLevelScene();
        // No frame runs between these presses. If the last one counted, the next level would load
        // instead of this one.
        Press("PopupWin/Restart");
        Press("PopupWin/Restart");
        Press("PopupWin/Continue");
        ASSERT_TRUE(RunUntil([&] { return !before; }));
        EXPECT_TRUE(WaitForLevel(level));
        EXPECT_EQ(GameState::Instance().CurrentLevel(), level);
    }

    void ExpectTheLobby() {
        WaitForScene("LobbyScene");
        // The lobby scene can be up while the shutter is still there, so the level's scene is
        // checked only after it has gone.
        EXPECT_TRUE(RunUntil([] { return !Engine::Popup::Find("PopupShutter"); }));
        EXPECT_FALSE(Engine::Scenes::IsLoaded("LevelCoreScene"));
    }
};

TEST_F(LevelEndTest, ContinuePlaysTheNextLevelAndExitReturnsToTheLobby) {
    WinAt(8);
    EXPECT_EQ(TextOf("PopupWin/Multiply/Amount"), "200");
    Tap("PopupWin/Continue");
    ASSERT_TRUE(WaitForLevel(9));
    EXPECT_EQ(TextOf("Progress/Current"), "9");
    Win();
    Tap("PopupWin/Exit");
    ExpectTheLobby();
}

TEST_F(LevelEndTest, OnlyTheFirstPressCounts) {
    WinAt(8);
    ExpectAReplayOf(8);
}

TEST_F(LevelEndTest, RestartFetchesTheLevelAgainWhenTheNextOneHasTakenItsPlace) {
    WinAt(8);
    // The win has already moved the current level on to 9, so the holder now has that bundle and
    // Restart cannot reuse it for level 8.
    BundleHolder::Instance().LoadCurrentLevel();
    ASSERT_TRUE(RunUntil([] { return BundleHolder::Instance().CheckCurrentLevelLoaded(); }));
    ExpectAReplayOf(8);
}

TEST_F(LevelEndTest, TheHighestLevelThereCanBeIsReplayedAndThenEndsTheContent) {
    SetRemoteConfig({{"premiumEnabled", false}});
    // Both default tables stop at level 14, so both are replaced before the launch.
    SaveTable(TableOf(1000));
    ServeTable("");
    WinAt(1000);
    ExpectAReplayOf(1000);
    Win();
    Tap("PopupWin/Continue");
    ExpectTheLobby();
    EXPECT_TRUE(Engine::Popup::Find("PopupComingSoon"));
}

TEST_F(LevelEndTest, TheLastLevelClosesTheTwelfthChapterAndThenTheContent) {
    SetRemoteConfig({{"premiumEnabled", false}});
    SaveTable(TableOf(60));
    ServeTable("");
    WinAt(60);
    Tap("PopupWin/Continue");
    WaitForPopup("PopupStoryComplete");
    EXPECT_EQ(TextOf("PopupStoryComplete/Title"), "Chapter 12 complete!");
    Tap("PopupStoryComplete/Exit");
    ExpectTheLobby();
    EXPECT_TRUE(Engine::Popup::Find("PopupComingSoon"));
}

TEST_F(LevelEndTest, ALevelThatCannotBeFetchedLeadsBackToTheLobby) {
    // Set before the launch, because a bundle that had already been downloaded would make the
    // refusal come too late.
    _refusedLevel = 9;
    WinAt(8);
    Tap("PopupWin/Continue");
    Tap("PopupDisconnect/Close");
    ExpectTheLobby();
}

TEST_F(LevelEndTest, TheOfferAndTheChaptersCloseEachShowOnceEvenWithADamagedList) {
    SetRemoteConfig({{"offerEnabled", true}, {"offerLevel", 5}, {"offerRepeat", 0}});
    // Breaks off inside a JSON array, so it cannot be parsed; the chapter popup must still come,
    // and be remembered afterwards.
    Engine::Prefs::SetString(PrefsKeys::STORY_END_POPUP_SHOWN_LIST_KEY, "[tru");
    WinAt(5);
    Tap("PopupWin/Exit");
    Tap("PopupOffer/Close");
    WaitForPopup("PopupStoryComplete");
    EXPECT_EQ(TextOf("PopupStoryComplete/Title"), "Chapter 1 complete!");
    Tap("PopupStoryComplete/Exit");
    ExpectTheLobby();

    // Level 5 is won a second time. The offer returns, but a second chapter popup would stay open
    // and fail WaitForLevel, which needs the screen free of popups.
    GameState::Instance().SetCurrentLevel(5);
    Tap("LobbyView/Play");
    ASSERT_TRUE(WaitForLevel(5));
    Win();
    Tap("PopupWin/Continue");
    Tap("PopupOffer/Close");
    EXPECT_TRUE(WaitForLevel(6));
}

TEST_F(LevelEndTest, APlayerWithCoinsWhoHasNeverSeenTheMarketIsTakenToTheLobby) {
    PlayerPrefsHelper::SetInt("tutor", 1);
    WinAt(7);
    Currency::Instance().Set(5000, false);
    Press("PopupWin/Continue");
    // Read before another frame runs: the press itself clears the value.
    EXPECT_EQ(PlayerPrefsHelper::GetInt("tutor"), 0);
    ExpectTheLobby();
}

// The offer is due after level 6; declining the prize is no end of the level, so only Continue brings it.
TEST_F(LevelEndTest, ADuePrizeComesBeforeTheButtonsAndTheOffer) {
    PlayerPrefsHelper::SetInt(PrefsKeys::COMPLETED_LEVELS_FOR_PRIZE_KEY, 2);
    WinAt(6);
    WaitForPopup("PopupReceivePrize");
    for (const std::string button : {"Continue", "Multiply", "Restart", "Exit"}) {
        EXPECT_FALSE(IsActive("PopupWin/" + button)) << button;
    }
    Tap("PopupReceivePrize/Skip");
    // Gives a wrongly started offer time to appear; checked at once, its absence would prove
    // little.
    RunFor(2s);
    EXPECT_FALSE(Engine::Popup::Find("PopupOffer"));
    Tap("PopupWin/Continue");
    Tap("PopupOffer/Close");
    EXPECT_TRUE(WaitForLevel(7));
    EXPECT_THAT(Testing::ProductEvents("Window shown"),
                testing::Contains(Testing::Has(R"({"type": "Offer"})")).Times(1));
}

TEST_F(LevelEndTest, TheNewWindowsArrowGoesOnAfterAVideoThatDidNotCome) {
    SetRemoteConfig({{"adNewWinWindow", true}});
    WinAt(8);
    Tap("PopupWin/MultiplyNew");
    Tap("PopupAdsFail1/Ok");
    // 5 × 50 and then 2 × 50, the highest and lowest zones: seeing both shows that the arrow is
    // moving again.
    for (const std::string amount : {"250", "100"}) {
        EXPECT_TRUE(RunUntil([&] { return TextOf("PopupWin/MultiplyNew") == amount; }, 2s)) << amount;
    }
    Tap("PopupWin/ContinueNew");
    EXPECT_TRUE(WaitForLevel(9));
    EXPECT_EQ(Currency::Instance().Count(), 50);
}

} // namespace
} // namespace Tamberlo::Game
