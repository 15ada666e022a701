/*
 * Checks how the level table is chosen from the server's, the saved and the packed one, and how
 * BundleHolder then fetches, mounts and releases level bundles. Tests first arrange the tables or
 * a refused download, then call StartAt, and last look at the requests made, the progress or the
 * popups. Levels are chosen with OnLevelSelected, as the lobby would, so failures can be told
 * apart by whether a player is waiting.
 */
#include "game/level/content/BundleHolder.h"

#include "engine/scene/Scenes.h"
#include "engine/storage/Content.h"
#include "engine/storage/Files.h"
#include "engine/ui/Popup.h"
#include "game/core/EventController.h"
#include "game/core/GameFlags.h"
#include "game/core/GameState.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/level/content/BundleLoader.h"
#include "tests/game/level/LevelTest.h"
#include "tests/support/TrackerRecords.h"

namespace Tamberlo::Game {
namespace {

using testing::ElementsAre;

TEST(LevelsData, KeepsTheFileOrderAndLetsUnknownMembersThrough) {
    // Levels are the keys and bundle ids the values. Bundle 4 belongs to levels 9 and 2, and the
    // search must give 9, the first in the file; a map sorted by key would give 2.
    const auto data = LevelsData::Parse(R"({"levelLinks": {"9": 4, "2": 4, "3": 7}, "levelCount": 3, "x": 1})", "t");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->FindLevel(4), 9);
    EXPECT_EQ(data->FindBundleId(3), 7);
    EXPECT_FALSE(data->FindLevel(5));
    EXPECT_FALSE(data->FindBundleId(1));
}

TEST(LevelsData, RefusesATableThatOffersNoLevel) {
    // A table needs at least one link, numeric level keys and a levelCount that isn't negative. A
    // missing count is refused just like broken JSON.
    for (const char* text :
         {"", "null", "{}", "{", R"({"levelLinks": {}, "levelCount": 3})", R"({"levelLinks": {"1": 1}})",
          R"({"levelLinks": {"1": 1}, "levelCount": -1})", R"({"levelLinks": {"one": 1}, "levelCount": 1})",
          R"({"levelLinks": [1], "levelCount": 1})"}) {
        EXPECT_FALSE(LevelsData::Parse(text, "table")) << text;
    }
}

using BundleHolderTest = LevelTest;

TEST_F(BundleHolderTest, ASmallerTableFromTheServerIsSavedAndLowersTheProgress) {
    SaveTable(TableOf(12));
    ServeTable(TableOf(7));
    // The launch has a saved table of 12 levels, and the server's 7 replace it, so progress 10
    // comes down to 7.
    StartAt(10);
    EXPECT_EQ(BundleHolder::LevelCount(), 7);
    EXPECT_EQ(GameState::Instance().LastOpenedLevel(), 7);
    EXPECT_EQ(PlayerPrefsHelper::GetInt("levelsVersion"), 107);
    EXPECT_EQ(Engine::Files::Read(SavedTable()), TableOf(7));

    Restart();
    LaunchIntoLobby(); // Offline, with only the saved table.
    EXPECT_EQ(TextOf("LevelNumber"), "Level 7");
    Tap("LobbyView/Play");
    // A PopupLevelLocked would have time to open in this second; level 7 is the last of the table
    // and must still be playable.
    RunFor(1s);
    EXPECT_FALSE(Engine::Popup::Find("PopupLevelLocked"));
}

TEST_F(BundleHolderTest, AnEmptyTableFromTheServerChangesNothingAndASavedOneNeverLowersTheProgress) {
    SaveTable(TableOf(7));
    // A table without levels counts as no answer, so the saved 7 levels stay. Progress 10 lies
    // beyond them but isn't lowered, since the saved table may be older than the progress; there
    // is no bundle to request for it.
    ServeTable("{}");
    StartAt(10);
    EXPECT_EQ(BundleHolder::LevelCount(), 7);
    EXPECT_EQ(GameState::Instance().LastOpenedLevel(), 10);
    EXPECT_EQ(Engine::Files::Read(SavedTable()), TableOf(7));
    EXPECT_THAT(Requested(), ElementsAre());
}

TEST_F(BundleHolderTest, ADamagedSavedTableGivesWayToThePackedOne) {
    // The JSON breaks off in the middle of a key and the server offers nothing, so the levels can
    // come from the packed table alone.
    SaveTable(R"({"levelLinks": {"1)");
    ServeTable("");
    StartAt(2);
    EXPECT_GE(BundleHolder::LevelCount(), 5);
}

TEST_F(BundleHolderTest, PreloadsAsFarAsTheCacheSizeAndKeepsOnlyTheCurrentBundleLoaded) {
    SaveTable(TableOf(15));
    ServeTable(TableOf(15));
    StartAt(10);
    // The current level counts towards the cache size, so five requests end at 14 although the
    // table goes on to 15.
    EXPECT_THAT(Requested(), ElementsAre(10, 11, 12, 13, 14));
    EXPECT_TRUE(BundleHolder::Instance().CheckCurrentLevelLoaded());
    // Level 11 is downloaded but not mounted: its scene 2011 must not be found while level 10 is
    // current.
    EXPECT_FALSE(Engine::Content::Exists("scenes/LoadableLevel2011.json"));
}

TEST_F(BundleHolderTest, PreloadingSkipsTheFirstLevelsAndEndsWithTheTable) {
    SaveTable(TableOf(6));
    ServeTable(TableOf(6));
    StartAt(3);
    // The current level 3 is requested even though it is an early one, but preloading passes over
    // 4 and 5 and stops at 6, where the table ends.
    EXPECT_THAT(Requested(), ElementsAre(3, 6));
    EXPECT_EQ(BundleLoader::LastUrl(), "level2006");
}

TEST_F(BundleHolderTest, TheMainLinePreloadsNoneOfTheStoriesEpisodesBeyondIt) {
    Engine::Json table = Engine::Json::parse(TableOf(15));
    // The links still reach 15, but the count ends the main line at 12. Without that limit the
    // cache size would allow 13 and 14 as well.
    table["levelCount"] = 12;
    SaveTable(Engine::ToText(table));
    ServeTable(Engine::ToText(table));
    StartAt(10);
    EXPECT_THAT(Requested(), ElementsAre(10, 11, 12));
}

TEST_F(BundleHolderTest, ReleasesABundleForGoodHoweverOftenItWasDelivered) {
    StartAt(7);
    // Asks for the bundle a second time. A single closing event must still release it fully, or
    // its scene would remain among the content.
    BundleHolder::Instance().LoadCurrentLevel();
    EventController::Invoke<EventMessage::OnPopupComingSoonClosing>();
    EXPECT_EQ(BundleHolder::LevelBundle(), nullptr);
    EXPECT_FALSE(Engine::Content::Exists("scenes/LoadableLevel2007.json"));

    Bus().OnLevelSelected.Send(LevelsServed + 1);
    EXPECT_FALSE(Engine::Popup::Find("PopupShutter"));
    Tap("PopupComingSoon/Ok");
    // Releasing must not prevent a later use: the same level has to load again from the start.
    Bus().OnLevelSelected.Send(7);
    EXPECT_TRUE(WaitForLevel(7));
}

TEST_F(BundleHolderTest, AFailedDownloadAsksOnlyAWaitingPlayerAndReconnectPlaysTheLevel) {
    _refusedLevel = 7;
    StartAt(7);
    // Time enough for the download to fail while nobody has chosen the level, so no popup may
    // interrupt the lobby.
    RunFor(30s);
    EXPECT_FALSE(Engine::Popup::Find("PopupDisconnect"));

    Bus().OnLevelSelected.Send(7);
    WaitForPopup("PopupDisconnect");
    // The refusal is lifted before the tap, so that Reconnect can succeed and lead into the level
    // without a second selection.
    _refusedLevel = 0;
    Tap("PopupDisconnect/Reconnect");
    EXPECT_TRUE(WaitForLevel(7));
    EXPECT_THAT(Testing::ProductEvents("Error"),
                testing::ElementsAre(Testing::Has(R"({"errorType": "BundleNetLoading", "value": "level2007"})")));
    EXPECT_THAT(Testing::ProductEvents("Window shown"),
                testing::ElementsAre(Testing::Has(R"({"type": "Disconnect popup"})")));
}

TEST_F(BundleHolderTest, ClosingTheDisconnectPopupCancelsTheSelection) {
    _refusedLevel = 7;
    StartAt(7);
    Bus().OnLevelSelected.Send(7);
    Tap("PopupDisconnect/Close");
    ASSERT_TRUE(
        RunUntil([] { return Engine::Scenes::IsLoaded("LobbyScene") && !Engine::Popup::Find("PopupShutter"); }));

    _refusedLevel = 0;
    // The bundle now arrives after all. Had the closed popup left the selection in force, the
    // level would start within the next frames, so a few are run before checking.
    BundleHolder::Instance().LoadCurrentLevel();
    ASSERT_TRUE(RunUntil([] { return BundleHolder::Instance().CheckCurrentLevelLoaded(); }));
    Step(5);
    EXPECT_FALSE(Engine::Scenes::IsLoaded("LevelCoreScene"));
}

TEST_F(BundleHolderTest, WithBundlesOffALevelComesStraightFromTheApp) {
    SaveTable("");
    SetProgress(2, 3);
    LaunchIntoLobby();
    // Switched on after the launch and before the selection, so that level 3 is taken from the
    // app's own scenes. Win() then shows that it can be played through.
    Flags().InBundleOff = true;
    Bus().OnLevelSelected.Send(3);
    WaitForScene("LoadableLevel3");
    Win();
}

} // namespace
} // namespace Tamberlo::Game
