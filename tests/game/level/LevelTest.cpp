/*
 * Runs the game against a local content server and gives the level tests their steps. The
 * constructor points the settings at that server before a test launches the game; StartAt then
 * sets the progress, launches and lets downloads finish, and Play opens the level from the lobby.
 * Serve answers from the server's side while the test runs, so the table and the request log are
 * shared under one mutex. Choose and Win act on whatever stage the story has reached.
 */
#include "tests/game/level/LevelTest.h"

#include "engine/bundles/BundleArchive.h"
#include "engine/bundles/Manifest.h"
#include "engine/core/RealTimeHold.h"
#include "engine/core/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/GameEvents.h"
#include "engine/ui/Popup.h"
#include "game/level/flow/LevelController.h"
#include "game/level/ui/LevelChooseButtonUi.h"

#include <nlohmann/json.hpp>

namespace Tamberlo::Game {

namespace {

// Used in both directions: level 7 is served as level2007, and a request for level2007 is logged
// as 7.
constexpr int BundleIdOffset = 2000;

// The number of stages has to match the number of choice events in the story below.
constexpr char LevelScene[] = R"({"objects": [{"template": "templates/Level", "with": {
    "skeleton": "skeletons/fixture.json",
    "stages": [{"correctVariant": "🪜", "wrongVariant": "🎈", "isLeftCorrect": true},
               {"correctVariant": "🧀", "wrongVariant": "🥢", "adVariant": "🚀"}]}}]})";

// Each stage is a choice loop, its branches and an exit. In stage 1 a tap during 0.5 to 1.5 leads
// to the fail branch at 2 or the correct one at 4, and the exit from 6 leads to the next choice at
// 8. Stage 2 has its branches in another order, with the ad first. LevelPlayTest relies on these
// event names and times.
constexpr char Story[] = R"({
    "bones": {"root": {}, "camera": {"parent": "root"}, "bubble_1": {"parent": "root", "scale": [-1, 1]}},
    "animations": {"story": {
        "duration": 16,
        "bones": {"camera": {"translate": [[6, [0, 0]], [8, [6, 0]], [16, [6.8, 0]]]}},
        "events": [
            [0.2, "show_bubble_1"], [0.5, "choice"], [1.5, "choice_end"],
            [2, "jump_fail"], [2.2, "Slip"], [2.5, "Level_event_end"], [3.5, "fail_end"],
            [4, "jump_correct"], [4.5, "Level_event_end"], [5.5, "correct_end"],
            [6, "jump_exit"], [6.1, "Leave"], [6.2, "Follow"],
            [8, "choice"], [9, "choice_end"],
            [9.5, "jump_ad"], [9.7, "Launch"], [10, "Level_event_end"], [11, "ad_end"],
            [11.5, "jump_correct"], [12, "Level_event_end"], [13, "correct_end"],
            [13.2, "jump_fail"], [13.5, "Level_event_end"], [14.5, "fail_end"],
            [15, "jump_exit"]]}}})";

/// The manifest and the bundles, by file name.
const Engine::FileSet& ServedFiles() {
    // Built on first use and constant afterwards, so the server can read it without copying. Level
    // 15 is one past the default table; 60 and 1000 serve the tests with longer tables.
    static const Engine::FileSet files = [] {
        Engine::FileSet served;
        Engine::Manifest manifest;
        for (const int level : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 60, 1000}) {
            const int id = BundleIdOffset + level;
            const std::string name = fmt::format("level{}", id);
            served[name] = Engine::ZipBundle(
                {{fmt::format("scenes/LoadableLevel{}.json", id), LevelScene}, {"skeletons/fixture.json", Story}});
            // Describes the finished archive, so it has to follow the line that stores it; the
            // manifest is served only after the loop has entered every bundle.
            manifest.bundles[name] = Engine::BundleInfo::Of(served[name]);
        }
        served[std::string(Engine::BundlePlatform)] = manifest.ToJson();
        return served;
    }();
    return files;
}

// Null while no choice of that type takes input, whether it is not there yet or locked after a
// tap. The button belongs to the scene, so the pointer should not be kept across frames.
Engine::Button* FindChoice(ChooseType type) {
    for (const auto* choice : Engine::Scenes::FindComponents<LevelChooseButtonUi>()) {
        if (choice->GetChooseType() == type && choice->GetButton().TakesInput()) {
            return &choice->GetButton();
        }
    }
    return nullptr;
}

} // namespace

LevelTest::LevelTest() {
    _site.Https().Route("/lmb2/", [this](const LocalServer::WebRequest& request) { return Serve(request.path); });
    _site.Open();
    Engine::Settings::OverlayFile(_site.SettingsFile());
    Engine::Settings::Set("content.firstServer", _site.Url(""));
    Engine::Settings::Set("content.secondServer", "");
    Engine::Settings::Set("backend.configServer", _site.Url(""));
    Engine::Settings::Set("backend.live", {{"udpHost", ""}, {"webSocketUrls", Engine::Json::array()}, {"httpUrl", ""}});
    SaveTable(_table);
    Engine::GameEvents::Received().Add(&Engine::PersistentOwner(),
                                       [this](const std::string& name) { _events.push_back(name); });
}

LevelTest::~LevelTest() {
    // The game goes first, while its server still answers. The server stops before the members are
    // destroyed, because its route calls Serve on this object.
    Quit();
    _site.Https().Stop();
}

LocalServer::WebResponse LevelTest::Serve(const std::string& path) {
    const std::lock_guard lock(_mutex);
    const std::string name = path.substr(path.rfind('/') + 1);
    if (name == "levels1000.json") {
        return {.body = _table};
    }
    const auto file = ServedFiles().find(name);
    // What follows the five letters of "level" is read as the id; a name with no number there is
    // not logged. A refused request is logged too, before the 404.
    if (const auto id = Engine::ParseNumber<int>(name.substr(std::size("level") - 1))) {
        _requested.push_back(*id - BundleIdOffset);
        if (_requested.back() == _refusedLevel) {
            return {.status = 404};
        }
    }
    return file == ServedFiles().end() ? LocalServer::WebResponse{.status = 404}
                                       : LocalServer::WebResponse{.body = file->second};
}

std::string LevelTest::TableOf(int levelCount) {
    Engine::Json links;
    for (int level = 1; level <= levelCount; ++level) {
        links[std::to_string(level)] = BundleIdOffset + level;
    }
    // The version grows with the length: 14 levels give 114, 1000 give 1100.
    return Engine::ToText({{"levelLinks", links}, {"version", 100 + levelCount}, {"levelCount", levelCount}});
}

void LevelTest::SaveTable(std::string_view table) {
    ASSERT_TRUE(Engine::Files::Replace(SavedTable(), table));
}

void LevelTest::ServeTable(std::string table) {
    const std::lock_guard lock(_mutex);
    _table = std::move(table);
}

std::vector<int> LevelTest::Requested() {
    const std::lock_guard lock(_mutex);
    return _requested;
}

void LevelTest::StartAt(int level) {
    SetProgress(level);
    LaunchIntoLobby(Engine::Reachability::ReachableViaLocalAreaNetwork);
    WaitForDownloads();
}

void LevelTest::Play(int level) {
    StartAt(level);
    Tap("LobbyView/Play");
    ASSERT_TRUE(WaitForLevel(level));
}

void LevelTest::WaitForDownloads() {
    int quietFrames = 0;
    // A download may end a frame before the next begins, so one quiet frame is not enough. Each
    // hold sets the count back to 0, and only the eleventh quiet frame in a row ends the wait.
    ASSERT_TRUE(RunUntil([&] { return (quietFrames = Engine::RealTimeHold::Any() ? 0 : quietFrames + 1) > 10; }));
}

bool LevelTest::WaitForLevel(int level) {
    const std::string scene = fmt::format("LoadableLevel{}", BundleIdOffset + level);
    // A loaded scene can still be covered, so the popups have to be gone as well.
    return RunUntil([&] { return Engine::Scenes::IsLoaded(scene) && Engine::Popup::Visible().empty(); });
}

void LevelTest::Choose(ChooseType type) {
    // On a timeout this returns from Choose, so the null is never dereferenced below.
    ASSERT_TRUE(RunUntil([type] { return FindChoice(type) != nullptr; }));
    FindChoice(type)->Press();
}

void LevelTest::Win() {
    // Starts at the current stage, so after a bought-back stage 2 it makes one choice, not two. It
    // counts by itself, since a press does not have to move the story on at once.
    for (int stage = LevelController::CurrentStage(); stage <= LevelController::StagesCount(); ++stage) {
        Choose(ChooseType::CORRECT);
    }
    WaitForPopup("PopupWin");
}

} // namespace Tamberlo::Game
