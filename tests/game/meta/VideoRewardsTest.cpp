#include "engine/core/Loop.h"
#include "engine/ui/Popup.h"
#include "game/core/GameFlags.h"
#include "game/meta/catalogue/Market.h"
#include "game/meta/heist/PrizeBt.h"
#include "game/services/ads/AdController.h"
#include "tests/game/meta/MetaTest.h"

#include <fmt/format.h>

namespace Tamberlo::Game {

namespace {

struct VideoRewardsTest : MetaTest {
    VideoRewardsTest() { LetAdsFill(); }

    void AskForVideo(std::string_view button) {
        ASSERT_TRUE(RunUntil(AdController::RewardedVideoIsReady));
        Tap(button);
    }

    void EndVideo(std::string_view button) {
        Tap(button);
        RunFor(1s);
    }

    // The lobby can show before the remote configuration is in: online that waits for the backend's answer, which
    // comes on the real clock. The heist's countdown starts only with the configuration, so the tests that move the
    // date past it wait for that; the fetch's own time-out bounds the wait.
    void SetUp() override {
        LaunchIntoLobby(Engine::Reachability::ReachableViaLocalAreaNetwork);
        ASSERT_TRUE(RunUntil([] { return Flags().IsInitialized; }));
    }
};

TEST_F(VideoRewardsTest, TheMarketGrantsTheItemThatTheVideoWasForAndOnlyAtItsEnd) {
    Tap("Outfits");
    AskForVideo("Sheet/skinHead_13");
    EndVideo("SheetAd/Skip");
    EXPECT_FALSE(Owns(13));

    AskForVideo("Sheet/skinHead_13");
    Bus().OnMarketItemClick.Send(*Market::Instance().GetItemById(12));
    EndVideo("SheetAd/Close");
    EXPECT_TRUE(Wears(13));
    EXPECT_FALSE(Owns(12));
}

TEST_F(VideoRewardsTest, AHeistOutlastsTheFocusThatItsVideoTakesButNotTheEndOfTheGame) {
    Clock().ShiftDate(5h);
    Tap("Heist");
    Tap("Safe3");
    AskForVideo("Safe1");
    Object("Safe1").Get<PrizeBt>()->Button().Press(); // A double tap.
    Engine::Loop::Get().SetFocus(false);
    EXPECT_TRUE(HeistController::Instance().IsAvailable());

    Relaunch();
    EXPECT_FALSE(HeistController::Instance().IsAvailable());
}

TEST_F(VideoRewardsTest, ARewardOutlivesItsPopup) {
    struct Case {
        std::string popup;
        std::string firstTap;
        std::string videoButton;
        int coins;
    };
    const Case cases[] = {
        {"PopupDailyReward", "Take", "Watch", 200},
        {"PopupRobbery", "Safe3", "Safe1", 500},
        {"PopupWinStory", "", "Watch", 400},
        {"PopupReceivePrize", "", "Get", 0},
    };
    Clock().ShiftDate(5h);
    for (const auto& [popup, firstTap, videoButton, coins] : cases) {
        Engine::Popup::Show(popup);
        if (!firstTap.empty()) {
            Tap(fmt::format("{}/{}", popup, firstTap));
        }
        AskForVideo(fmt::format("{}/{}", popup, videoButton));
        const int before = Coins();
        Engine::Popup::Find(popup)->Object().Destroy();
        EndVideo("SheetAd/Close");
        EXPECT_EQ(Coins() - before, coins) << popup;
    }
    EXPECT_TRUE(Wears(13));
}

} // namespace

} // namespace Tamberlo::Game
