/*
 * Launches the whole game and checks which scenes end up loaded for a new and for a returning
 * player. Progress has to be set before the launch, because it decides between the first level and
 * the lobby. The last test sends visibility changes through the social SDK and watches the time
 * scale.
 */
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "game/core/GameState.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "platform/ISocialSdk.h"
#include "platform/Sdk.h"
#include "tests/game/GameTest.h"

#include <string>
#include <vector>

namespace Tamberlo::Game {
namespace {

using testing::ElementsAre;

class StartupTest : public Testing::GameTest {
protected:
    static std::vector<std::string> LoadedScenes() {
        std::vector<std::string> names;
        for (const auto& scene : Engine::Scenes::All()) {
            // The persistent scene is left out, so the list holds just the scenes that the launch
            // chose, in the order in which the engine keeps them.
            if (scene.get() != &Engine::Scenes::Persistent()) {
                names.push_back(scene->Name());
            }
        }
        return names;
    }

    void ExpectOnlyTheFirstLevel() {
        WaitForScene("LoadableLevel1");
        // Waiting for the level isn't enough: a lobby opened by mistake could arrive after it, and
        // this second gives it time to show.
        RunFor(1s);
        EXPECT_THAT(LoadedScenes(), ElementsAre("LevelCoreScene", "LoadableLevel1"));
        EXPECT_FALSE(IsActive("StartScreen"));
    }
};

TEST_F(StartupTest, ANewPlayerGoesStraightIntoTheFirstLevel) {
    Launch();

    ExpectOnlyTheFirstLevel();
    EXPECT_EQ(PlayerPrefsHelper::GetInt("appStarted"), 1);
    EXPECT_EQ(Engine::Json::parse(Engine::Prefs::GetString("StoryEndPopupShownList")).size(), 30u);
}

TEST_F(StartupTest, AProfileThatArrivesMeanwhileDoesNotOpenTheLobbyOverIt) {
    Launch();
    // Sent without waiting for the level, so the profile with level 4 arrives during the start and
    // could be taken for a returning player's.
    Bus().OnUserDataUpdated.Send({.isValid = true, .lastOpenedLevel = 4});

    ExpectOnlyTheFirstLevel();
}

TEST_F(StartupTest, AReturningPlayerGetsTheLobby) {
    SetProgress(4);
    LaunchIntoLobby();

    EXPECT_THAT(LoadedScenes(), ElementsAre("Main", "LobbyScene"));
    EXPECT_THAT(Logged().Errors(), testing::Each(testing::Not(testing::HasSubstr("singletone"))));
}

TEST_F(StartupTest, TheGameStandsStillBehindTheSocialSdksScreens) {
    SetProgress(2);
    LaunchIntoLobby();
    auto& visibility = Platform::Sdk<Platform::ISocialSdk>().GameVisibilityChanged;
    // The level start sets the speed to 1.2, so the last check tells restoring the former speed
    // from resetting it to 1.
    Bus().OnLevelStarted.Send();

    visibility.Raise(false);
    EXPECT_EQ(Engine::Time::Scale(), 0);
    visibility.Raise(true);
    EXPECT_EQ(Engine::Time::Scale(), 1.2f);
}

} // namespace
} // namespace Tamberlo::Game
