/*
 * Checks how wins, restarts and profiles change the current level, the last opened level and the
 * coins. The tests launch the game into the lobby and send it the messages of play, without
 * loading a level. Held reads the running game and Stored reads the prefs, both in the same order,
 * so either can be compared with one triple. The prefs matter in their own right, since the next
 * start begins from them.
 */
#include "game/core/GameState.h"

#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "game/core/Currency.h"
#include "game/core/GameFlags.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/services/profile/Network.h"
#include "tests/game/GameTest.h"

#include <array>

namespace Tamberlo::Game {
namespace {

class GameStateTest : public Testing::GameTest {
protected:
    /// The current level, the last opened level and the coins.
    using Progress = std::array<int, 3>;

    // Written before any launch, and large enough for the tests that play the last level.
    GameStateTest() { SetLevelCount(1000); }

    static Progress Held() {
        return {GameState::Instance().CurrentLevel(), GameState::Instance().LastOpenedLevel(),
                Currency::Instance().Count()};
    }
    static Progress Stored() {
        // The keys are spelled out here, so a renamed key in the game fails these tests.
        return {PlayerPrefsHelper::GetInt("currentLevel"), PlayerPrefsHelper::GetInt("lastOpenedLevel"),
                PlayerPrefsHelper::GetInt("softCurrencyCount")};
    }
};

TEST_F(GameStateTest, EveryWinPaysButOnlyTheNewestOpensALevel) {
    SetProgress(5);
    LaunchIntoLobby();

    WinLevel(5);
    EXPECT_EQ(Stored(), (Progress{6, 6, 50}));
    // Replaying level 2 pays another 50 and moves on to 3, but 6 stays the last opened. The prize
    // count and the highest level started keep the values from the first win.
    WinLevel(2);
    EXPECT_EQ(Stored(), (Progress{3, 6, 100}));
    EXPECT_TRUE(GameState::Instance().IsCurrentLevelAlreadyComplete());
    EXPECT_EQ(PlayerPrefsHelper::GetInt("completedLevelsForPrize"), 1);
    EXPECT_EQ(Engine::Prefs::GetInt("MaxLevelStarted"), 5);

    Restart();
    LaunchIntoLobby();
    EXPECT_EQ(Held(), (Progress{3, 6, 100}));
}

TEST_F(GameStateTest, ARestartFromTheWinPopupReplaysTheLevelJustWon) {
    SetProgress(1000);
    LaunchIntoLobby();
    // Level 1000 is the last in the table, so there is no next level to step back from.
    for (const int level : {5, 999, 1000}) {
        WinLevel(level);
        Bus().OnRestartLevelClick.Send(true);
        EXPECT_EQ(Stored()[0], level);
        // The current level is the won one again by now, and this restart must not take it down
        // once more: 5 becomes 6 with the win, then 5, and stays 5.
        Bus().OnRestartLevelClick.Send(false);
        EXPECT_EQ(Held()[0], level);
    }
}

TEST_F(GameStateTest, TimesEachAttemptInRealSeconds) {
    SetProgress(2);
    LaunchIntoLobby();

    Bus().OnLevelStarted.Send();
    EXPECT_EQ(Engine::Time::Scale(), 1.2f);
    RunFor(2.5s);
    // Starts a new attempt, so the 2.5 seconds before it do not count. The 3.2 that follow are cut
    // to 3, and pass although game time stands still.
    Bus().OnRestartLevelClick.Send(false);
    Engine::Time::SetScale(0);
    RunFor(3.2s);
    EXPECT_EQ(GameState::LevelTime(), 3);

    Bus().OnLevelCompleted.Send(2);
    RunFor(2s);
    EXPECT_EQ(GameState::LevelTime(), 0);
    EXPECT_FALSE(GameState::InLevel());
}

TEST_F(GameStateTest, AProfileSetsTheProgressButOnlyLowersTheCurrentLevel) {
    SetProgress(4, 6);
    // Delivers the profile as "Main" loads, in the middle of the start and before the lobby
    // appears.
    Engine::Scenes::Loaded().Add(&Engine::PersistentOwner(), [](Engine::Scene& scene, Engine::LoadMode) {
        if (scene.Name() == "Main") {
            Network::Instance().SetCurrentUserData({.isValid = true, .softCurrency = 70, .lastOpenedLevel = 9});
        }
    });
    LaunchIntoLobby();
    // The profile raises the last opened level from 6 to 9 but leaves the player on level 4.
    EXPECT_EQ(Held(), (Progress{4, 9, 70}));

    // Now only 3 levels are open, so the current level has to come down from 4 as well.
    Bus().OnUserDataUpdated.Send({.isValid = true, .softCurrency = 20, .lastOpenedLevel = 3});
    EXPECT_EQ(Held(), (Progress{3, 3, 20}));
    EXPECT_EQ(Stored()[0], 3) << "the next start offline would show a level that is not open";
    EXPECT_EQ(TextOf("LevelNumber"), "Level 3");
}

TEST_F(GameStateTest, AWinDoesNotSkipPastAProfileThatArrivedDuringTheLevel) {
    SetProgress(2);
    LaunchIntoLobby();
    Bus().OnLevelStarted.Send();
    // Arrives while level 2 is being played. The win then leads to 3, the level after the one
    // played, and not to 21, and leaves 20 as the last opened.
    Bus().OnUserDataUpdated.Send({.isValid = true, .lastOpenedLevel = 20});
    Bus().OnLevelCompleted.Send(2);
    EXPECT_EQ(Stored(), (Progress{3, 20, 50}));
}

} // namespace
} // namespace Tamberlo::Game
