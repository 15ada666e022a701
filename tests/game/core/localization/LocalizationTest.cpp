/*
 * Covers two separate sources of text: LocalizationController, which picks a language and looks up
 * captions, and LocaleManager, which holds key=value strings that can be replaced while the game
 * runs. Restart() starts a new run, so it shows which language choice was kept. Unescape is tested
 * alone, as it needs no engine.
 */
#include "engine/core/Device.h"
#include "engine/core/Settings.h"
#include "engine/scene/GameObject.h"
#include "game/core/localization/LocaleManager.h"
#include "game/core/localization/LocalizationController.h"
#include "game/core/localization/StringsLoader.h"
#include "game/core/localization/Translations.h"
#include "platform/desktop/DesktopSdks.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace Tamberlo::Game {
namespace {

using LocalizationController::GetString;
using LocalizationTest = Testing::EngineTest;

TEST_F(LocalizationTest, FollowsTheSystemsLanguageAndFallsBackToEnglish) {
    for (const auto& [language, caption] : {std::pair{"en", "Level 5"}, {"ru", "Уровень 5"}, {"de", "Level 5"}}) {
        // The language is set right after the restart, before the first GetString of the new run.
        // German has no captions here and gets the English ones.
        Restart();
        Engine::Settings::Set("device.language", language);
        EXPECT_EQ(GetString("MAIN_SCREEN_LEVEL_NUMBER", "5"), caption);
        EXPECT_EQ(GetString("no such key"), "null");
    }
}

TEST_F(LocalizationTest, OnlyARememberedLanguageOutlivesTheRun) {
    // The unremembered choice has to come first, because a remembered one would still be in force
    // in the next round and hide the difference.
    for (const bool remember : {false, true}) {
        LocalizationController::SetLanguage("ru", remember);
        EXPECT_EQ(GetString("LOBBY_PLAY"), "Играть");
        Restart();
        EXPECT_EQ(GetString("LOBBY_PLAY"), remember ? "Играть" : "Play");
    }
}

TEST(Translations, ResolveEscapeSequences) {
    for (const auto& [written, shown] : {std::pair{R"(a\nb\tc)", "a\nb\tc"},
                                         {R"(\u0041\u0416\u2026)", "AЖ…"},
                                         {R"(\\ \. \u12)", "\\ . u12"},
                                         {R"(\ud83d)", "\uFFFD"},
                                         {"end\\", "end\\"}}) {
        EXPECT_EQ(Unescape(written), shown);
    }
}

TEST_F(LocalizationTest, LocaleStringsConvertAndOutliveAFailedDownload) {
    Platform::InstallDesktopSdks(); // A missing string is reported.
    EXPECT_EQ(LocaleManager::GetString("LANGUAGE_NAME"), "LANGUAGE_NAME");
    Engine::GameObject::Create("Loader").Add<StringsLoader>();
    EXPECT_EQ(LocaleManager::GetString("LANGUAGE_NAME"), "English");

    LocaleManager::SetLocaleData("lives=3\nspeed=1.5\nscore={1} of {0}");
    Engine::Device::SetReachability(Engine::Reachability::NotReachable);
    bool answered = false;
    // The callback must run on failure too, or a caller would wait forever. The strings set above
    // have to remain, and the checks below read them.
    LocaleManager::Load("https://localhost/strings.ini", [&] { answered = true; });
    ASSERT_TRUE(RunInRealTimeUntil([&] { return answered; }));

    EXPECT_EQ(LocaleManager::GetInt("lives", 7), 3);
    // "1.5" isn't a whole number, so GetInt returns the default 7 instead of cutting it to 1.
    EXPECT_EQ(LocaleManager::GetInt("speed", 7), 7);
    EXPECT_EQ(LocaleManager::GetFloat("speed", 7), 1.5f);
    // The placeholders go by index and not by order: {1} is "two" and {0} is 10.
    EXPECT_EQ(LocaleManager::FormatString("score", 10, "two"), "two of 10");
}

} // namespace
} // namespace Tamberlo::Game
