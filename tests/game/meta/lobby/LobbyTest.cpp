/*
 * Plays through the lobby's buttons: starting levels, choosing them from the list, and the rules
 * by which each button shows. Progress, the number of levels and the remote configuration are set
 * before the launch, since the lobby is built from them. Taps then lead to a scene, a popup or a
 * changed button, and the tests wait for the loads and purchases that take time.
 */
#include "game/core/GameState.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/meta/heist/HeistController.h"
#include "platform/ISharingSdk.h"
#include "platform/Sdk.h"
#include "tests/game/GameTest.h"

#include <string>

namespace Tamberlo::Game {
namespace {

using LobbyTest = Testing::GameTest;

TEST_F(LobbyTest, PlayStartsTheCurrentLevel) {
    // The first number is the current level and the second the last one opened. Play must start
    // level 3, not 5.
    SetProgress(3, 5);
    LaunchIntoLobby();
    EXPECT_EQ(TextOf("LevelNumber"), "Level 3");

    Tap("Play");

    WaitForScene("LoadableLevel3");
    // The shutter and the coin counter belong to the change of scene, and both must be gone within
    // two seconds of play.
    EXPECT_TRUE(RunUntil([] { return !IsActive("PopupShutter") && !IsActive("CoinCounter/Currency"); }, 2s));
}

TEST_F(LobbyTest, ALevelBeyondTheContentIsComingSoon) {
    // Progress can pass the content, here level 5 of 4. Play and the list must both say so, and
    // the levels that exist must still start.
    SetLevelCount(4);
    SetProgress(5);
    LaunchIntoLobby();

    Tap("Play");
    Tap("PopupComingSoon/Ok");
    Tap("Levels");
    Tap("LevelList/Level5");
    Tap("PopupComingSoon/Ok");
    Tap("LevelList/Level4");

    WaitForScene("LevelCoreScene");
}

TEST_F(LobbyTest, TheSelectorOpensAtTheCurrentLevelAndStartsOnlyOpenOnes) {
    SetLevelCount(1000);
    // Levels 500 to 502 are open, so 503 is the first locked one. The current level lies below the
    // last open one, which already shows as completed.
    SetProgress(500, 502);
    LaunchIntoLobby();

    Tap("Levels");
    for (const char* look : {"Level499/Completed", "Level500/Current", "Level502/Completed", "Level503/Locked"}) {
        EXPECT_TRUE(IsActive(look)) << look;
    }
    Tap("Level503");
    Tap("PopupLevelLocked/Ok");
    // Tapping a locked level must not make it the current one.
    EXPECT_EQ(GameState::Instance().CurrentLevel(), 500);
    EXPECT_FALSE(IsActive("CoinCounter/Currency"));

    Tap("LevelsView/Back");
    EXPECT_TRUE(IsActive("CoinCounter/Currency"));
    Tap("Levels");
    Tap("Level502");
    // Choosing an open level saves it as the current one, so that Play would start it next time.
    EXPECT_EQ(PlayerPrefsHelper::GetInt("currentLevel"), 502);
    WaitForScene("LevelCoreScene");
}

TEST_F(LobbyTest, EachButtonFollowsItsRule) {
    struct Case {
        const char* button;
        Engine::Json config;
        int level;
        bool shown;
    };
    SetLevelCount(20);
    // Each row is one configuration and level with the answer expected. Where a level decides, two
    // rows stand on either side of the limit: the heist is hidden at 14 and shown at 15, the
    // collection at 2 and 3.
    for (const auto& [button, config, level, shown] : {
             Case{"Heist", {{"heist_enabled", true}}, 14, false},
             Case{"Heist", {{"heist_enabled", true}}, 15, true},
             Case{"Heist", {{"heist_enabled", false}}, 15, false},
             Case{"Collection", {{"abSpecial", true}}, 2, false},
             Case{"Collection", {{"abSpecial", true}}, 3, true},
             Case{"NoAds", {{"abSpecial", true}}, 3, false},
             Case{"Share", {{"share_button", false}}, 3, false},
             Case{"AdDebug", {{"is_live", true}}, 3, false},
             Case{"AdDebug", {{"is_live", false}}, 3, true},
             Case{"Facebook", {{"fb_bt_active", false}}, 3, false},
             Case{"Daily", {{"dailyBonusEnabled", false}}, 9, false},
             Case{"Shop", {{"offerEnabled", true}}, 9, true},
             Case{"Stories", {{"premiumEnabled", false}}, 15, false},
         }) {
        // Each row needs a launch of its own, and what the lobby reads has to be set before it.
        Restart();
        SetRemoteConfig(config);
        SetProgress(level);
        LaunchIntoLobby();
        // The button is looked up as an object, so one that is missing fails the lookup and does
        // not pass for hidden.
        EXPECT_EQ(Object(std::string("LobbyView/") + button).IsActive(), shown) << button << config << level;
    }
}

TEST_F(LobbyTest, TheNoAdsButtonGoesWhenThePlayerPays) {
    // With this flag on the button is hidden, as a row of the table above shows, so it has to be
    // off here.
    SetRemoteConfig({{"abSpecial", false}});
    SetProgress(2);
    LaunchIntoLobby();
    EXPECT_TRUE(IsActive("LobbyView/NoAds"));

    Tap("LobbyView/NoAds");
    Tap("SheetPurchase/Buy");
    // The store answers later than the tap, so the test waits for the payer flag before it looks
    // at the button.
    ASSERT_TRUE(RunUntil([] { return PlayerPrefsHelper::IsPayer(); }));
    EXPECT_FALSE(IsActive("LobbyView/NoAds"));
}

TEST_F(LobbyTest, TheHeistCountsDownToItsBadgeAndStartsOver) {
    // The time-out is in seconds: after 11 of them a wait of 10 is over.
    SetRemoteConfig({{"heist_enabled", true}, {"heist_level", 1}, {"heist_timeout", 10}});
    SetProgress(2);
    LaunchIntoLobby();
    EXPECT_TRUE(IsActive("Heist/Timer") && !IsActive("Heist/Ready"));

    RunFor(11s);
    EXPECT_TRUE(!IsActive("Heist/Timer") && IsActive("Heist/Ready"));

    HeistController::Instance().RestartTimer();
    // No frame runs between the restart and this check, so the lobby must switch back within the
    // call itself.
    EXPECT_TRUE(IsActive("Heist/Timer") && !IsActive("Heist/Ready"));
}

TEST_F(LobbyTest, SharingSendsAnInvitationWithTheStorePage) {
    // Stands in for the system's share sheet and keeps the title and the text in one string, which
    // the pattern below checks together.
    struct Sheet : Platform::ISharingSdk {
        void ShareText(const std::string& text, const std::string& title) override { shared = title + ": " + text; }
        void OpenUrl(const std::string& /*url*/) override {}
        std::string shared;
    };
    SetRemoteConfig({{"share_url_android", "https://store.example/game"}});
    SetProgress(2);
    LaunchIntoLobby();
    const Sheet& sheet = Platform::Install<Platform::ISharingSdk, Sheet>();

    Tap("Share");

    // The wording may change freely: the pattern asks for at least 20 characters of invitation,
    // then the address from the configuration.
    EXPECT_THAT(sheet.shared, testing::MatchesRegex("Lomberry 2: .{20,} https://store.example/game"));
}

} // namespace
} // namespace Tamberlo::Game
