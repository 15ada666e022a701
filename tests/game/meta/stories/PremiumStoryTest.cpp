/*
 * The tests start stories, win levels and leave them by sending messages on the bus, then compare
 * the current level, the stored progress and the owned items with what is expected. Two stored
 * lists, indexed by story, carry the state: the episodes done and the stories completed.
 * Preferences are written before the launch, so that the controller starts from them. Most checks
 * guard the border between the stories' episodes and the main line, whose level must come back
 * unchanged.
 */
#include "engine/ui/Popup.h"
#include "game/level/content/BundleHolder.h"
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
        // The level is read as soon as Send returns, with no frame in between, so the story must
        // start inside the call. When nothing starts, the result is the level that was current
        // before.
        Bus().OnPlayPremiumStoryPressed.Send(story, "StoryItem");
        return CurrentLevel();
    }

    // The message names whichever level is current, so a story has to be started first for the win
    // to count towards it.
    static void Win() { Bus().OnLevelCompleted.Send(CurrentLevel()); }

    /// The level that plays an episode, counting the stories' episodes from 1: they follow the main line.
    static int Episode(int number) { return BundleHolder::LevelCount() + number; }
};

TEST_F(PremiumStoryTest, AStoryGrantsItsItemAtTheEndAndLeavesTheMainLineAlone) {
    // The stored list is shorter than the number of stories. Missing entries count as 0, and after
    // story 3 gains an episode the list is written back in full as [1,0,0,1,0].
    PlayerPrefsHelper::SetString("premiumProgress", "[1]");
    LaunchIntoLobby();
    EXPECT_EQ(Play(3), Episode(7));
    Win();
    // Winning the same episode again after a restart must not count twice: story 3 stays at 1, and
    // the next play gives episode 8 rather than the end of the story.
    Bus().OnRestartLevelClick.Send(true);
    Win();
    EXPECT_EQ(PlayerPrefsHelper::GetString("premiumProgress"), "[1,0,0,1,0]");
    EXPECT_FALSE(Owns(38));

    EXPECT_EQ(Play(3), Episode(8));
    // Coins spent during an episode must stay out of the collection's quest, which is why
    // CoinsSpent is still 0 below.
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

TEST_F(PremiumStoryTest, EveryEpisodeLiesBeyondTheMainLine) {
    LaunchIntoLobby();
    EXPECT_EQ(BundleHolder::LevelCount(), 60); // As many as the README promises.
    int episodes = 0;
    for (int story = 0; story < 5; ++story) {
        // Both counters advance together, but episodes is not reset between stories, so it ends as
        // the total of 10 over the five stories.
        for (int position = 0; position < Stories().GetStoryMaxProgress(story); ++position, ++episodes) {
            // The first level that links to the episode's bundle.
            const std::optional<int> level = Stories().GetLevelToStart(story, position);
            ASSERT_TRUE(level) << story << " " << position;
            EXPECT_GT(*level, BundleHolder::LevelCount()) << story << " " << position;
        }
    }
    EXPECT_EQ(episodes, 10);
}

TEST_F(PremiumStoryTest, AProfileDoesNotTurnTheEpisodeIntoALevelOfTheMainLine) {
    LaunchIntoLobby();
    Play(3);
    // The profile arrives while an episode is running. With 60 levels in the main line, the
    // current level must stay 60 + 7 = 67.
    Bus().OnUserDataUpdated.Send(Profile());
    EXPECT_EQ(CurrentLevel(), Episode(7));
}

TEST_F(PremiumStoryTest, AReplayWalksThroughTheStoryAndGrantsNothing) {
    // Story 1 is already complete with both episodes done. The replay therefore has a count of its
    // own, which climbs to 2, while the stored progress stays at 2 and item 36 is not granted
    // again.
    PlayerPrefsHelper::SetString("premiumProgress", "[0,2,0,0,0]");
    PlayerPrefsHelper::SetString("premiumCompleted", "[0,1,0,0,0]");
    LaunchIntoLobby();
    EXPECT_EQ(Play(1), Episode(3));
    Win();
    Bus().OnRestartLevelClick.Send(true);
    Win();
    EXPECT_EQ(Play(1), Episode(4));
    Win();
    EXPECT_EQ(Stories().StoryReplayProgress(), 2);
    EXPECT_EQ(Stories().GetStoryProgress(1), 2);
    EXPECT_FALSE(Owns(36));
}

TEST_F(PremiumStoryTest, GivingUpOnTheDownloadEndsStoryMode) {
    LaunchIntoLobby();
    ASSERT_EQ(Play(0), Episode(1));
    EXPECT_FALSE(Engine::Popup::Find("PopupComingSoon")); // The lobby's level list knows only the main line.
    Bus().OnReconnectCloseBtClicked.Send();
    EXPECT_FALSE(Stories().IsInStoryMode());
    EXPECT_EQ(TextOf("LevelNumber"), "Level 20");
}

TEST_F(PremiumStoryTest, NothingStartsWithoutAnEpisodeToPlay) {
    // Four ways to have no episode: -1 and 5 lie outside the stories 0 to 4, story 0 stands at 3
    // though it has two episodes, and story 1 has a negative progress. Each must leave level 20
    // current.
    PlayerPrefsHelper::SetString("premiumProgress", "[3,-1]");
    LaunchIntoLobby();
    for (const int story : {-1, 0, 1, 5}) {
        EXPECT_EQ(Play(story), 20) << story;
        EXPECT_FALSE(Stories().IsInStoryMode()) << story;
    }

    Restart();
    // Story 2 is a valid index without stored progress, so here it is the table cut down to 50
    // levels that leaves nothing to play.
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
    // The level scene has to be reached before the story is asked for, or the return to the lobby
    // would prove nothing.
    WaitForScene("LevelCoreScene");
    Play(0);
    WaitForScene("LobbyScene");
    EXPECT_EQ(CurrentLevel(), 1);
}

} // namespace

} // namespace Tamberlo::Game
