#pragma once

#include "engine/core/Device.h"
#include "engine/core/Json.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Testing {

/// The real game with its packed content, offline and on a virtual clock. A test prepares the device (prefs, remote
/// configuration), launches, and then plays by taps or by bus messages. An exception in the game's log fails it.
class GameTest : public EngineTest {
protected:
    ~GameTest() override;

    // Before a launch.

    /// Lays an object of values over the packed defaults, as the copy of an earlier fetch.
    void SetRemoteConfig(const Engine::Json& values);
    /// Gives the game a table of this many levels, all with the content of the first.
    void SetLevelCount(int count);
    /// Stores the progress of a player who is about to play this level, and has opened those up to `lastOpened`.
    void SetProgress(int level, int lastOpened = 0);

    /// Without these no ad fills and nobody is asked for consent, so that neither covers what a test wants to tap.
    void LetAdsFill() { _adsFill = true; }
    void RequireConsent() { _consentRequired = true; }

    /// Starts the game, and steps until the singletons of "Main" have had their first frame.
    void Launch(Engine::Reachability network = Engine::Reachability::NotReachable);
    /// Launches a returning player, and steps until the lobby is in full view.
    void LaunchIntoLobby(Engine::Reachability network = Engine::Reachability::NotReachable);

    // Each of these waits for what it needs, and throws when that never comes.

    void WaitForScene(std::string_view name);
    void WaitForPopup(std::string_view name);
    /// Through real hit-testing, so a covered or hidden control cannot be tapped.
    void Tap(std::string_view path);

    /// The object at a path, active or not. Throws when there is none.
    static Engine::GameObject& Object(std::string_view path);
    static bool IsActive(std::string_view path);
    /// The first text at or below an object.
    static std::string TextOf(std::string_view path);

    /// Sends the messages of a level that is started and won, without loading it.
    static void WinLevel(int level);

    void AllowExceptions() { _allowExceptions = true; }

private:
    void Await(const std::function<bool()>& condition, const std::function<std::string()>& complaint);

    bool _allowExceptions = false;
    bool _adsFill = false;
    bool _consentRequired = false;
};

} // namespace Testing
