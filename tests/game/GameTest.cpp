/*
 * Prepares, starts and plays the real game on behalf of the tests. The setters write files and
 * prefs that the game picks up as it starts, so they belong before Launch. Everything that has to
 * wait goes through Await, which steps the engine until a condition holds and otherwise throws
 * with a message. The destructor shuts the game down and then searches the log for exceptions.
 */
#include "tests/game/GameTest.h"

#include "app/Game.h"
#include "engine/core/Loop.h"
#include "engine/core/Settings.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Content.h"
#include "engine/storage/Files.h"
#include "engine/ui/Input.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"
#include "game/core/EventController.h"
#include "game/core/GameState.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/PrefsKeys.h"
#include "game/core/SceneNames.h"
#include "tools/autoplay/Gestures.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace Testing {

using namespace Engine;
using namespace Tamberlo::Game;

GameTest::~GameTest() {
    // Quitting comes first, so that exceptions logged during the shutdown count too.
    Quit();
    for (const LogLine& line : Logged().Lines()) {
        EXPECT_TRUE(_allowExceptions || line.type != LogType::Exception) << line.text;
    }
}

void GameTest::SetRemoteConfig(const Json& values) {
    Json config = Json::parse(Content::ReadOrThrow("remote_config_defaults.json"));
    // Merges the top level only: a nested object among the values replaces the packed one whole.
    config.update(values);
    ASSERT_TRUE(Files::Replace(DataFolder() / fmt::format("appconfig{}.json", AppInfo::Get().version), ToText(config)));
}

void GameTest::SetLevelCount(int count) {
    Json table = {{"version", 1}, {"levelCount", count}};
    for (int level = 1; level <= count; ++level) {
        // The links are keyed by the level number as text, and each points to level 1. A count of
        // 2 gives {"1": 1, "2": 1}.
        table["levelLinks"][std::to_string(level)] = 1;
    }
    ASSERT_TRUE(Files::Replace(DataFolder() / "levels1000.json", ToText(table)));
}

void GameTest::SetProgress(int level, int lastOpened) {
    PlayerPrefsHelper::SetInt(PrefsKeys::CURRENT_LEVEL_KEY, level);
    // The last opened level is never stored below the current one: SetProgress(5) stores 5 and 5,
    // SetProgress(4, 6) stores 4 and 6.
    PlayerPrefsHelper::SetInt(PrefsKeys::LAST_OPENED_LEVEL_KEY, std::max(level, lastOpened));
}

void GameTest::Launch(Reachability network) {
    Device::SetReachability(network);
    Settings::Set("desktop.ads.load", _adsFill ? "ok" : "fail");
    Settings::Set("desktop.consent.required", _consentRequired);
    Owner listener;
    bool loaded = false;
    // Listens before Begin, so that the message cannot be missed.
    EventController::AddListener<EventMessage::OnGameLoaded>(&listener, [&] { loaded = true; });
    App::Game::Begin();
    Await([&] { return loaded; }, [] { return "the game did not start"; });
}

void GameTest::LaunchIntoLobby(Reachability network) {
    Launch(network);
    WaitForScene(SceneNames::Lobby);
    // The lobby scene can be loaded while the start view still lies over it.
    Await([] { return !IsActive("StartView"); }, [] { return "the start view stays"; });
}

void GameTest::WaitForScene(std::string_view name) {
    Await([&] { return Scenes::IsLoaded(name); }, [&] { return fmt::format("{} did not load", name); });
}

void GameTest::WaitForPopup(std::string_view name) {
    Await([&] { return Popup::Find(name) && Popup::Find(name)->IsShown(); },
          [&] { return fmt::format("{} did not show", name); });
}

void GameTest::Tap(std::string_view path) {
    // Gives the reason why the object cannot be tapped, or nothing when it can. It looks the
    // object up afresh on each call, as the scene may change between steps.
    const auto obstacle = [&] {
        const GameObject* target = Scenes::FindObject(path);
        return target ? Autoplay::Obstacle(*target) : std::optional<std::string>("is not there, or not active");
    };
    Await([&] { return !obstacle(); }, [&] { return fmt::format("{} {}", path, obstacle().value_or("")); });

    // The position is read only after the wait, when the control can be hit. The press and the
    // release each get a frame of their own, so the game sees both.
    const glm::vec2 pixel = Screen::PlacementOf(*Scenes::FindObject(path)).CentreOnScreen();
    Input::PressPointer(pixel);
    Step();
    Input::ReleasePointer(pixel);
    Step();
}

GameObject& GameTest::Object(std::string_view path) {
    // Active objects go first, so that an inactive one at the same path is not returned in place
    // of the visible one.
    for (const Search search : {Search::ActiveOnly, Search::IncludeInactive}) {
        if (GameObject* found = Scenes::FindObject(path, search)) {
            return *found;
        }
    }
    throw std::runtime_error(fmt::format("there is no {}", path));
}

bool GameTest::IsActive(std::string_view path) {
    return Scenes::FindObject(path) != nullptr;
}

std::string GameTest::TextOf(std::string_view path) {
    return Ref(Object(path).GetInChildren<Text>(Search::IncludeInactive))->GetText();
}

void GameTest::WinLevel(int level) {
    // The level is made current before the start message goes out, so listeners to that message
    // already find it.
    GameState::Instance().SetCurrentLevel(level);
    Bus().OnLevelStarted.Send();
    Bus().OnLevelCompleted.Send(level);
}

void GameTest::Await(const std::function<bool()>& condition, const std::function<std::string()>& complaint) {
    const auto& failure = Loop::Get().Failure();
    // A failure of the loop ends the wait at once and is reported in place of the complaint, since
    // it is the likelier cause. It makes RunUntil return true, so it has to be tested again
    // afterwards.
    if (!RunUntil([&] { return failure || condition(); }) || failure) {
        throw std::runtime_error(failure ? *failure : complaint());
    }
}

} // namespace Testing
