/*
 * Plays levels with ads available and checks what videos pay, where interstitials appear and which
 * events are recorded. The fixtures differ in ad_timeout: a very long one keeps interstitials out
 * of the video tests, while 0 makes them due at once. Configuration has to be set before the game
 * starts through Play or StartAt. Outcomes are read from the coin balance, the current level or
 * stage, and the "Ad called" records that Placements() collects.
 */
#include "engine/core/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Popup.h"
#include "game/core/Currency.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/PrefsKeys.h"
#include "game/level/flow/LevelController.h"
#include "game/level/flow/LevelScene.h"
#include "game/level/popups/WinPopup.h"
#include "game/level/ui/LevelPayload.h"
#include "game/meta/collection/Quests.h"
#include "game/services/ads/AdController.h"
#include "tests/game/level/LevelTest.h"
#include "tests/support/TrackerRecords.h"

namespace Tamberlo::Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Testing::Has;
using testing::Not;
using Testing::ProductEvents;

class LevelAdsTest : public LevelTest {
protected:
    LevelAdsTest() { LetAdsFill(); }

    static int Coins() { return Currency::Instance().Count(); }

    /// The placement of each full-screen ad so far.
    static std::vector<std::string> Placements() {
        std::vector<std::string> placements;
        for (const Engine::Json& ad : ProductEvents("Ad called")) {
            // Records without a location are passed over, so they don't turn up as empty
            // placements.
            if (const std::string location = ad.value("location", ""); !location.empty()) {
                placements.push_back(location);
            }
        }
        return placements;
    }
};

/// A player who is shown no interstitials.
class LevelVideosTest : public LevelAdsTest {
protected:
    LevelVideosTest() { Configure({}); }

    // Adds the long timeout to the flags that a test passes, so a test with its own configuration
    // keeps the interstitials away too.
    void Configure(Engine::Json flags) {
        flags["ad_timeout"] = 100000;
        SetRemoteConfig(flags);
    }

    void WaitForVideo() { ASSERT_TRUE(RunUntil(AdController::RewardedVideoIsReady)); }

    // Waits for a video before the tap, as the button depends on one. The default ending closes a
    // video watched to its end; "SheetAd/Skip" leaves it early. The last 200 ms let the game react
    // before a test reads the result.
    void Watch(std::string_view button, std::string_view ending = "SheetAd/Close") {
        WaitForVideo();
        Tap(button);
        Tap(ending);
        RunFor(200ms);
    }
};

TEST_F(LevelVideosTest, TheOldWindowMultipliesOnceAndOnlyForAWholeVideo) {
    // Both quests are marked as completed and already shown, so that completing them can't disturb
    // the win window or the coins.
    for (const int quest : {Quests::AdsWatched, Quests::CoinsSpent}) {
        PlayerPrefsHelper::SetBool(PrefsKeys::SpecialQuestCompletedKey(quest), true);
        PlayerPrefsHelper::SetBool(PrefsKeys::SpecialQuestCompletedShowedKey(quest), true);
    }
    Play(8);
    Win();
    // The skipped video leaves the win's 100 coins and keeps the offer open. The whole one then
    // brings the total to 800 and removes the button, so it can't be used twice.
    Watch("PopupWin/Multiply", "SheetAd/Skip");
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(WinPopup::IsRewardedNotUsed());

    Watch("PopupWin/Multiply");
    EXPECT_EQ(Coins(), 800);
    EXPECT_FALSE(IsActive("PopupWin/Multiply"));
    EXPECT_FALSE(WinPopup::IsRewardedNotUsed());
}

TEST_F(LevelVideosTest, TheNewWindowPaysByTheArrowButAtLeastThreefold) {
    Configure({{"adNewWinWindow", true}});
    Play(8);
    // The button shows the arrow's amount. On level 8 it is 250 and is paid as shown; on level 9
    // it is 100, twice 50, and the minimum of three times 50 pays 150.
    for (const auto& [level, shown, paid] : {std::tuple{8, "250", 250}, {9, "100", 150}}) {
        // Taken before the win, so the difference holds all that the win and its video bring, not
        // the video's share alone.
        const int before = Coins();
        Win();
        WaitForVideo();
        const auto arrowIsThere = [&] { return TextOf("PopupWin/MultiplyNew") == shown; };
        // Waits until the amount is not shown and then until it is, which catches the arrow just
        // as it arrives and leaves time for the tap. An amount that is already showing might be
        // about to change.
        ASSERT_TRUE(RunUntil(std::not_fn(arrowIsThere)) && RunUntil(arrowIsThere));
        Watch("PopupWin/MultiplyNew");
        EXPECT_EQ(Coins() - before, paid);

        Tap("PopupWin/Continue");
        ASSERT_TRUE(WaitForLevel(level + 1));
        EXPECT_EQ(TextOf("CoinCounter/Amount"), std::to_string(Coins()));
    }
}

TEST_F(LevelVideosTest, ContinueBringsItsOwnVideoOnlyToAPlayerWhoHasWatchedNone) {
    Configure({{"cheatEnabled", true}, {"cheatLevelStart", 8}, {"cheatLevelMod", 1}});
    Play(8);
    Choose(ChooseType::CORRECT);
    Watch("Choices/Bought");
    // The bought choice is remembered by bundle id, 2008 for level 8, not by level number.
    EXPECT_EQ(PlayerPrefsHelper::GetString("usedAdVariants"), R"(["action_2008_2"])");
    // With a video ready, the missing one on Continue can't be put down to an empty ad supply: the
    // player has watched one in this level and is spared another.
    WaitForVideo();
    Tap("PopupWin/Continue");
    ASSERT_TRUE(WaitForLevel(9));

    Win();
    // Level 9 was won without a video, so Continue brings its own. Skipping it must not hold the
    // player back from level 10.
    Watch("PopupWin/Continue", "SheetAd/Skip");
    EXPECT_TRUE(WaitForLevel(10));
    // Level 9's prestart therefore says cheatShown false and level 10's says true.
    EXPECT_THAT(Placements(), ElementsAre("SubLevelAction", "Cheat rewarded"));
    EXPECT_THAT(ProductEvents("Level prestart"),
                ElementsAre(Has(R"({"level": 8, "location": "click from lobby"})"),
                            Has(R"({"level": 9, "location": "win-continue", "cheatShown": false})"),
                            Has(R"({"level": 10, "cheatShown": true})")));
}

TEST_F(LevelVideosTest, AVideoLongerThanTheCountdownStillBuysTheFailedStageBack) {
    // Makes the video outlast the countdown that runs when a stage is failed. The countdown must
    // not open the fail popup during or after it.
    Engine::Settings::Set("desktop.ads.rewardedSeconds", 15);
    Play(7);
    Choose(ChooseType::CORRECT);
    Choose(ChooseType::WRONG);
    Watch("AdContinue");
    EXPECT_FALSE(Engine::Popup::Find("PopupFailCounterOld"));
    // The player is back in the failed second stage and not at the beginning of the level.
    EXPECT_EQ(LevelController::CurrentStage(), 2);

    Win();
    EXPECT_THAT(ProductEvents("Level fail"), ElementsAre(Has(R"({"progress": 100})")));
    EXPECT_THAT(ProductEvents("Level continue"), ElementsAre(Has(R"({"level": 7})")));
    EXPECT_THAT(ProductEvents("Level finish"), ElementsAre(Has(R"({"result": "WIN", "bundleId": 2007})")));
}

TEST_F(LevelVideosTest, CoinsFromAVideoLetTheFrozenFailPopupGoOn) {
    Play(7);
    // The balance covers the price of 200 while the fail popup comes up, then drops to 10 so that
    // the tap on MoneyContinue leads to PopupNoMoney.
    Currency::Instance().Set(200, false);
    Choose(ChooseType::CORRECT);
    Choose(ChooseType::WRONG);
    WaitForPopup("PopupFailCounterOld");
    Currency::Instance().Set(10, false);
    Tap("MoneyContinue");
    Watch("PopupNoMoney/Watch");
    // The speed is back at 1.2 after the video, so the popup that stood still can go on and take
    // the next tap.
    EXPECT_EQ(Engine::Time::Scale(), 1.2f);

    // The video has raised the 10 coins to 210, and this tap pays 200, which leaves 10 again.
    Tap("MoneyContinue");
    EXPECT_EQ(Coins(), 10);
    EXPECT_THAT(ProductEvents("Currency increased"), ElementsAre(Has(R"({"location": "MenuLevelNotEnough"})")));
    EXPECT_THAT(ProductEvents("Currency decreased"), ElementsAre(Has(R"({"location": "LevelFail", "value": 200})")));
}

TEST_F(LevelVideosTest, TheChaptersVideoPaysAndLeadsOn) {
    Play(5);
    Win();
    Tap("PopupWin/Continue");
    Watch("PopupStoryComplete/Watch");
    EXPECT_EQ(Coins(), 450);
    // The chapter popup leads on to level 6 by itself after the video, without another tap.
    EXPECT_TRUE(WaitForLevel(6));
}

/// A player for whom an interstitial is always due.
class LevelInterstitialsTest : public LevelAdsTest {
protected:
    // Starts with no pause required between ads and with the given placement rules. The ten
    // seconds in the lobby give the first interstitial time to load.
    void StartWith(int algorithm, int level) {
        SetRemoteConfig({{"ad_timeout", 0}, {"ad_algorithm", algorithm}});
        StartAt(level);
        RunFor(10s);
    }
};

// One set of rules: the ad_algorithm value and the placements expected, in order, from the walk
// below.
struct AdRules {
    int algorithm;
    std::vector<std::string> placements;
};

class AdRulesTest : public LevelInterstitialsTest, public testing::WithParamInterface<AdRules> {};

// Every algorithm gets the same walk, so the lists can be compared: start level 8, fail, win,
// restart, win again, leave for the lobby and start once more. The 3 s pauses leave room for an ad
// to come and go before the next tap.
TEST_P(AdRulesTest, PlaceTheInterstitials) {
    Engine::Settings::Set("desktop.ads.show", "cancel"); // Each ad is over as soon as it has begun.
    StartWith(GetParam().algorithm, 8);
    Tap("LobbyView/Play");
    Choose(ChooseType::WRONG);
    WaitForPopup("PopupFailFast");
    Win();
    RunFor(3s);
    Tap("PopupWin/Restart");
    ASSERT_TRUE(WaitForLevel(8));
    Win();
    RunFor(3s);
    Tap("PopupWin/Exit");
    WaitForScene("LobbyScene");
    RunFor(3s);
    Tap("LobbyView/Play");
    RunFor(1s);
    EXPECT_EQ(Placements(), GetParam().placements);
}

// Algorithm 0 shows an ad at all three starts and at the failure, algorithm 1 at the failure
// alone. Algorithm 2 lets the first start and the failure pass; its ads come around the win popup,
// at the restart and at the last start.
INSTANTIATE_TEST_SUITE_P(Algorithms, AdRulesTest,
                         testing::Values(AdRules{0, {"LevelStart", "SubLevelFail", "LevelStart", "LevelStart"}},
                                         AdRules{1, {"SubLevelFail"}},
                                         AdRules{2, {"WinPopup", "WinPopup", "WinRestart", "WinPopup", "StartLevel"}}),
                         [](const auto& rules) { return std::to_string(rules.param.algorithm); });

TEST_F(LevelInterstitialsTest, OneComesBetweenStagesButNotBeforeTheLast) {
    Engine::Settings::Set("desktop.ads.show", "cancel");
    // Has to be registered before the level loads. It repeats the first variant in the payload,
    // because with two stages the next one is already the last and no ad would be due.
    Engine::Scenes::Loaded().Add(&Engine::PersistentOwner(), [](Engine::Scene& scene, Engine::LoadMode) {
        if (auto* payload = scene.Root().GetInChildren<LevelPayload>()) {
            payload->ChooseVariants.push_back(payload->ChooseVariants.front()); // A third stage.
        }
    });
    StartWith(1, 8);
    Tap("LobbyView/Play");
    // The step from stage 1 to 2 brings the JumpExit ad. The step from 2 to 3 leads to the last
    // stage and brings none, so a single placement is expected.
    Choose(ChooseType::CORRECT);
    Choose(ChooseType::CORRECT);
    RunFor(5s);
    EXPECT_THAT(Placements(), ElementsAre("JumpExit"));
}

TEST_F(LevelInterstitialsTest, TheRatingDialogTakesThePlaceOfTheWinsInterstitial) {
    // Algorithm 2 is the one that places ads at the win popup, so an empty list shows that the
    // rating dialog displaced one.
    StartWith(2, 3);
    Tap("LobbyView/Play");
    ASSERT_TRUE(WaitForLevel(3));
    Win();
    RunFor(3s);
    EXPECT_THAT(ProductEvents("Rate us"), Contains(Has(R"({"result": "shown"})")));
    EXPECT_THAT(Placements(), testing::IsEmpty());
}

TEST_F(LevelInterstitialsTest, ALevelThatLoadsBehindAnAdWaitsForItsEnd) {
    StartWith(1, 8);
    // The ad must be on screen before the level is chosen, so that the loading happens behind it.
    ASSERT_TRUE(AdController::TryShowInterstitial("test"));
    ASSERT_TRUE(RunUntil([] { return IsActive("SheetAd"); }));
    Bus().OnLevelSelected.Send(8);
    RunFor(5s);
    // The scene is already there, so the missing bubble event means that the level is waiting and
    // not that it is still loading.
    ASSERT_TRUE(FindLevelScene());
    EXPECT_THAT(TakeEvents(), Not(Contains("show_bubble_1")));

    Tap("SheetAd/Close");
    RunFor(1s);
    EXPECT_THAT(TakeEvents(), Contains("show_bubble_1"));
}

} // namespace
} // namespace Tamberlo::Game
