/*
 * Starts the whole game and checks the services that act around startup: the performance log,
 * Firebase, the forced update and the log console. Settings and remote config are put in place
 * before the launch that reads them, and Restart() shows what carries over to the next run.
 */
#include "engine/core/Loop.h"
#include "engine/core/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Input.h"
#include "game/services/console/LogConsole.h"
#include "game/services/startup/CheckGameUpdateAvailable.h"
#include "tests/game/GameTest.h"

namespace Tamberlo::Game {
namespace {

class StartupServicesTest : public Testing::GameTest {
protected:
    StartupServicesTest() { SetProgress(2); }
};

TEST_F(StartupServicesTest, TheTunerTellsAFirstRunFromAColdStart) {
    LaunchIntoLobby();
    Restart();
    LaunchIntoLobby();
    // The records of both runs are in one file, one line each, in the order of the starts.
    EXPECT_THAT(Engine::Files::ReadOrThrow(DataFolder() / "analytics/performance.jsonl"),
                testing::MatchesRegex(".*FirstRun.*\n.*ColdStart.*\n"));
}

TEST_F(StartupServicesTest, TheGameStartsWithoutFirebase) {
    Engine::Settings::Set("desktop.firebase.start", "fail");
    LaunchIntoLobby();
    EXPECT_TRUE(RunUntil([&] { return Logged().Contains("Firebase is not available"); }));
    EXPECT_FALSE(Logged().Contains("FirebaseHelper inited"));
}

TEST_F(StartupServicesTest, ARetiredVersionIsUpdatedAfterADaysGrace) {
    SetRemoteConfig({{"disabled", true}});
    Engine::Settings::Set("desktop.appUpdate.available", true);
    LaunchIntoLobby();
    auto& check = *Engine::Scenes::FindComponent<CheckGameUpdateAvailable>();
    check.Run(check.UpdateRoutine());
    RunFor(1s);

    // The sheet is looked for before each shift, so its absence is checked at the start and after
    // 0 and 23 hours. The last shift makes 25 hours, past the day of grace, and the tap below
    // needs the sheet to be there.
    for (const auto shift : {0h, 23h, 2h}) {
        EXPECT_FALSE(IsActive("SheetUpdate"));
        Clock().ShiftDate(shift);
        check.OnSceneLoaded("MainScene");
    }
    Tap("SheetUpdate/Close");
    EXPECT_TRUE(RunUntil([] { return Engine::Loop::Get().IsQuitRequested(); }));
}

TEST_F(StartupServicesTest, TheConsoleSavesTheLatestLinesAndItsFirebaseSwitchWaitsForTheNextStart) {
    LaunchIntoLobby();
    int saves = 0;
    LogConsole::LogSaved().Add(&Engine::PersistentOwner(), [&] { ++saves; });
    for (std::size_t line = 0; line <= LogConsole::Capacity; ++line) {
        Engine::Log::Info("line {}.", line);
    }
    Engine::Input::PressKey('`');
    Tap("PopupLogConsole/Save");
    Tap("PopupLogConsole/FirebaseDebug/Switch");

    EXPECT_EQ(saves, 1);
    const std::string saved = Engine::Files::ReadOrThrow(DataFolder() / "console.txt");
    EXPECT_THAT(saved, testing::HasSubstr("line 1000."));
    EXPECT_THAT(saved, testing::Not(testing::HasSubstr("line 0.")));
    EXPECT_EQ(Engine::Prefs::GetString("/google/firebase/debug_mode"), "False");

    // The switch was flipped in the last run, and its effect is looked for after this start.
    Restart();
    LaunchIntoLobby();
    EXPECT_EQ(Engine::Prefs::GetString("/google/measurement/debug_mode"), "True");
}

} // namespace
} // namespace Tamberlo::Game
