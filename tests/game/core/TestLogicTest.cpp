/*
 * Feeds a remote configuration to TestLogic and reads the outcome from Flags(). LoadFlags must run
 * after SetRemoteConfig, since the configuration is copied once in a run; a test that needs
 * another one restarts first. The last test uses a restart to check what is kept between runs.
 */
#include "game/core/TestLogic.h"

#include "engine/storage/Prefs.h"
#include "game/core/EventController.h"
#include "platform/desktop/DesktopSdks.h"
#include "tests/game/GameTest.h"

#include <string>
#include <vector>

namespace Tamberlo::Game {
namespace {

class TestLogicTest : public Testing::GameTest {
protected:
    void LoadFlags() {
        // The flags must become initialized without a network too, and LoadFlags waits for that
        // before a test reads them.
        Engine::Device::SetReachability(Engine::Reachability::NotReachable);
        Platform::InstallDesktopSdks();
        TestLogic::Instance();
        ASSERT_TRUE(RunUntil([] { return Flags().IsInitialized; }));
    }
};

TEST_F(TestLogicTest, CopiesTheConfigurationOnceAndSaysSo) {
    SetRemoteConfig({{"is_live", false},
                     {"abNewPush", 2},
                     {"adNewWinWindow", true},
                     {"levels_timeScale", 2.5},
                     {"special_quest6", 7},
                     {"updatable_values", "special_quest6"}});
    int announcements = 0;
    EventController::AddListener<EventMessage::OnDataFetched>(&Engine::PersistentOwner(), [&] { ++announcements; });

    LoadFlags();
    // A second configuration changes nothing, even though special_quest6 is named in
    // updatable_values: the quest target stays 7 and the listener is not called again.
    TestLogic::Instance().UpdateConfig({{"special_quest6", 8}}, true);

    EXPECT_EQ(announcements, 1);
    EXPECT_TRUE(Logged().Contains("AbNewWinWindow = true"));
    EXPECT_TRUE(Flags().InTestMode);
    EXPECT_FALSE(Flags().NewPushSystem);
    EXPECT_TRUE(Flags().AbNewWinWindow);
    EXPECT_EQ(Flags().LevelsTimeScale, 2.5f);
    // Quest 6 takes its 7 from the configuration and quest 1 falls back to a target of 10, while 0
    // and 7 give 0.
    for (const auto& [quest, target] : {std::pair{0, 0}, {1, 10}, {6, 7}, {7, 0}}) {
        EXPECT_EQ(TestLogic::GetQuestValueByInd(quest), target);
    }
}

TEST_F(TestLogicTest, OnlyAUsableListReplacesTheContentAddresses) {
    using Urls = std::vector<std::string>;
    const Urls defaults = Flags().AssetsBaseUrls;
    // In the first case the empty entry is dropped and the missing slash added, which leaves two
    // addresses. The others keep the defaults: a list with nothing usable in it, a string or a
    // bare array in the wrong place, text after the closing brace, and text that is cut off.
    for (const auto& [text, urls] :
         {std::pair{R"({"base_urls": ["https://a/x", "", "https://b/"]})", Urls{"https://a/x/", "https://b/"}},
          {R"({"base_urls": [""]})", defaults},
          {R"({"base_urls": "https://a/"})", defaults},
          {R"(["https://a/"])", defaults},
          {R"({"base_urls": ["https://a/"]} x)", defaults},
          {R"({"base_urls": [)", defaults}}) {
        Restart();
        SetRemoteConfig({{"cdn_assets_base_urls", text}});
        LoadFlags();
        EXPECT_EQ(Flags().AssetsBaseUrls, urls) << text;
    }
}

TEST_F(TestLogicTest, CountsLaunchesAndGameTimeAcrossRuns) {
    Platform::InstallDesktopSdks();
    TestLogic::Instance();
    RunFor(3.5s);
    Engine::Time::SetScale(0);
    // No game time passes at scale 0, so of the 8.5 s just the first 3.5 count, and the next run
    // reads them as 3 whole seconds.
    RunFor(5s);
    EXPECT_FALSE(Engine::Prefs::HasKey("firsSessionD0Trigger"));

    Restart();
    TestLogic::Instance();

    EXPECT_EQ(Flags().Sessions, 2);
    EXPECT_EQ(Flags().InGameTime, 3);
    EXPECT_TRUE(Engine::Prefs::HasKey("firsSessionD0Trigger"));
}

} // namespace
} // namespace Tamberlo::Game
