#include "game/meta/collection/SecretCollectionController.h"
#include "game/meta/stories/PremiumStoryController.h"
#include "tests/game/meta/MetaTest.h"

namespace Tamberlo::Game {

namespace {

/// Drives the stories by their messages alone, so no level is loaded between two steps.
struct PremiumStoryTest : MetaTest {
    static PremiumStoryController& Stories() { return PremiumStoryController::Instance(); }
    static int CurrentLevel() { return GameState::Instance().CurrentLevel(); }

    /// Gives the level that the story started.
    static int Play(int story) {
        Bus().OnPlayPremiumStoryPressed.Send(story, "StoryItem");
        return CurrentLevel();
    }

    static void Win() { Bus().OnLevelCompleted.Send(CurrentLevel()); }
};

TEST_F(PremiumStoryTest, AStoryGrantsItsItemAtTheEndAndLeavesTheMainLineAlone) {
    PlayerPrefsHelper::SetString("premiumProgress", "[1]");
    LaunchIntoLobby();
    EXPECT_EQ(Play(3), 57);
    Win();
    Bus().OnRestartLevelClick.Send(true);
    Win();
    EXPECT_EQ(PlayerPrefsHelper::GetString("premiumProgress"), "[1,0,0,1,0]");
    EXPECT_FALSE(Owns(38));

    EXPECT_EQ(Play(3), 58);
    Currency::Instance().Remove(10, "test");
    Win();
    EXPECT_TRUE(Stories().IsStoryJustFinished() && Stories().IsItemReceived(38) && Wears(38));
    EXPECT_EQ(PlayerPrefsHelper::GetString("premiumCompleted"), "[0,0,0,1,0]");
    EXPECT_EQ(SecretCollectionController::Instance().GetValue(Quests::CoinsSpent), 0);

    Bus().OnExitClick.Send();
    EXPECT_EQ(CurrentLevel(), 20);
    EXPECT_EQ(GameState::Instance().LastOpenedLevel(), 20);
    EXPECT_EQ(PlayerPrefsHelper::GetInt("currentLevel"), 20);
}

TEST_F(PremiumStoryTest, AProfileDoesNotTurnTheEpisodeIntoALevelOfTheMainLine) {
    LaunchIntoLobby();
    Play(3);
    Bus().OnUserDataUpdated.Send(Profile());
    EXPECT_EQ(CurrentLevel(), 57);
}

TEST_F(PremiumStoryTest, AReplayWalksThroughTheStoryAndGrantsNothing) {
    PlayerPrefsHelper::SetString("premiumProgress", "[0,2,0,0,0]");
    PlayerPrefsHelper::SetString("premiumCompleted", "[0,1,0,0,0]");
    LaunchIntoLobby();
    EXPECT_EQ(Play(1), 53);
    Win();
    Bus().OnRestartLevelClick.Send(true);
    Win();
    EXPECT_EQ(Play(1), 54);
    Win();
    EXPECT_EQ(Stories().StoryReplayProgress(), 2);
    EXPECT_EQ(Stories().GetStoryProgress(1), 2);
    EXPECT_FALSE(Owns(36));
}

TEST_F(PremiumStoryTest, GivingUpOnTheDownloadEndsStoryMode) {
    LaunchIntoLobby();
    ASSERT_EQ(Play(0), 51);
    Bus().OnReconnectCloseBtClicked.Send();
    EXPECT_FALSE(Stories().IsInStoryMode());
    EXPECT_EQ(TextOf("LevelNumber"), "Level 20");
}

TEST_F(PremiumStoryTest, NothingStartsWithoutAnEpisodeToPlay) {
    PlayerPrefsHelper::SetString("premiumProgress", "[3,-1]");
    LaunchIntoLobby();
    for (const int story : {-1, 0, 1, 5}) {
        EXPECT_EQ(Play(story), 20) << story;
        EXPECT_FALSE(Stories().IsInStoryMode()) << story;
    }

    Restart();
    SetLevelCount(50);
    LaunchIntoLobby();
    EXPECT_EQ(Play(2), 20);
    EXPECT_FALSE(Stories().IsInStoryMode());
}

TEST_F(PremiumStoryTest, AnEpisodeThatCannotStartInsideALevelLeadsToTheLobby) {
    SetProgress(1, 20);
    PlayerPrefsHelper::SetString("premiumProgress", "[3]");
    LaunchIntoLobby();
    Tap("LobbyView/Play");
    WaitForScene("LevelCoreScene");
    Play(0);
    WaitForScene("LobbyScene");
    EXPECT_EQ(CurrentLevel(), 1);
}

} // namespace

} // namespace Tamberlo::Game
